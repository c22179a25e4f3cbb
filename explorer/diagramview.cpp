// SPDX-License-Identifier: MIT
#include "explorer/diagramview.h"

#include "analysis/texts.h"
#include "documents/diagramlegend.h"
#include "documents/exporter.h"
#include "explorer/controltexts.h"
#include "explorer/diagramdescriptions.h"
#include "graphs/rationaltext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace nash2x2 {

namespace {

// "1/2" for a single value, "[0; 1/2]" for an interval.
QString Values(const ExactInterval& interval)
{
    if (interval.low == interval.high)
        return RationalQString(interval.low);
    return QStringLiteral("[") + RationalQString(interval.low) + QStringLiteral("; ") + RationalQString(interval.high)
        + QStringLiteral("]");
}

// "2" for a single payoff, "от 0 до 2" over a set.
QString Payoff(const ExactInterval& interval)
{
    if (interval.low == interval.high)
        return RationalQString(interval.low);
    return DiagramView::tr("от %1 до %2").arg(RationalQString(interval.low), RationalQString(interval.high));
}

} // namespace

DiagramView::DiagramView(WindowServices services, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* copy = new QAction(tr("Копировать рисунок"), this);
    connect(copy, &QAction::triggered, this, &DiagramView::CopyToClipboard);
    addAction(copy);
    auto* save = new QAction(tr("Сохранить рисунок…"), this);
    connect(save, &QAction::triggered, this, &DiagramView::Save);
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

DiagramLegend DiagramView::Legend()
{
    return ResponseDiagramLegend();
}

void DiagramView::SetGame(const GameAtN& game)
{
    game_ = game;
    UpdateDescription();
    update();
}

void DiagramView::SetCheckMark(std::optional<CheckMark> mark)
{
    marks_.check = std::move(mark);
    UpdateDescription();
    update();
}

void DiagramView::SetEquilibriaHidden(bool hidden)
{
    marks_.hideEquilibria = hidden;
    UpdateDescription();
    update();
}

void DiagramView::SetCurvesHidden(bool hidden)
{
    if (marks_.hideCurves == hidden)
        return;
    marks_.hideCurves = hidden;
    UpdateDescription();
    update();
}

void DiagramView::SetHint(const QString& hint)
{
    hint_ = hint;
    setToolTip(ToolTipText(hint));
    UpdateDescription();
}

void DiagramView::SetCheckVerdict(const QString& verdict)
{
    verdict_ = verdict;
    UpdateDescription();
}

QString DiagramView::Description() const
{
    QString text = marks_.hideCurves
        ? tr("Диаграмма при n = %1, наилучшие ответы скрыты.").arg(RationalQString(game_.n))
        : tr("Наилучшие ответы при n = %1. %2").arg(RationalQString(game_.n), BestResponsesAtN(game_));
    if (!marks_.hideEquilibria) {
        const std::vector<std::string> pieces = PieceTextsAtN(game_);
        QStringList equilibria;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const ExactPiece& piece = game_.pieces[i];
            equilibria << tr("%1, выигрыши %2 и %3")
                              .arg(QString::fromStdString(pieces[i]), Payoff(piece.u1), Payoff(piece.u2));
        }
        text += QLatin1Char(' ')
            + (equilibria.isEmpty() ? tr("Равновесий нет.")
                                    : tr("Равновесия: %1.").arg(equilibria.join(QStringLiteral("; "))));
    }
    if (marks_.check) {
        const CheckMark& mark = *marks_.check;
        text += QLatin1Char(' ')
            + tr("Проверенный профиль p = %1, q = %2. %3")
                  .arg(RationalQString(mark.p), RationalQString(mark.q), verdict_)
                  .trimmed();
    }
    return hint_.isEmpty() ? text : text + QLatin1Char('\n') + hint_;
}

void DiagramView::UpdateDescription()
{
    setAccessibleDescription(Description());
}

QImage DiagramView::Image(qreal minimumRatio) const
{
    const qreal ratio = std::max(minimumRatio, devicePixelRatioF());
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    DrawResponseDiagram(painter, QRectF(rect()), game_, Legend(), marks_);
    return image;
}

void DiagramView::CopyToClipboard()
{
    QGuiApplication::clipboard()->setImage(Image());
}

void DiagramView::Save()
{
    const Picture picture
        = CaptionedPicture(caption_, FittedDiagramSize(size(), game_), [this](QPainter& painter, const QRectF& bounds) {
              DrawResponseDiagram(painter, bounds, game_, Legend(), marks_);
          });
    Exporter(services_).SavePicture(this, QStringLiteral("explorer"), picture.size, picture.drawing);
}

void DiagramView::SetCaption(const QString& caption)
{
    caption_ = caption;
}

QString DiagramView::ToolTipAt(QPointF point) const
{
    const QRectF bounds(rect());
    const DiagramLegend legend = Legend();
    // A label the drawing had to shorten, whole.
    if (QString whole = ShortenedTextAt(bounds, game_, point, legend); !whole.isEmpty())
        return whole;
    QString text;
    const std::optional<std::size_t> index
        = marks_.hideEquilibria ? std::nullopt : PieceAt(bounds, game_, point, legend);
    if (marks_.check && OnCheckMark(bounds, game_, *marks_.check, point, legend)) {
        const CheckMark& mark = *marks_.check;
        text = (mark.equilibrium ? tr("Проверенный профиль — равновесие") : tr("Проверенный профиль — не равновесие"))
            + QLatin1Char('\n')
            + tr("p = %1, q = %2\nвыигрыш игрока 1: %3\nвыигрыш игрока 2: %4")
                  .arg(RationalQString(mark.p), RationalQString(mark.q), RationalQString(mark.u1),
                      RationalQString(mark.u2));
    } else if (index) {
        const ExactPiece& piece = game_.pieces[*index];
        text = tr("Равновесие: p = %1, q = %2\nвыигрыш игрока 1: %3\nвыигрыш игрока 2: %4")
                   .arg(Values(piece.p), Values(piece.q), Payoff(piece.u1), Payoff(piece.u2));
    }
    // Inside the square, a player indifferent everywhere is named, as the
    // shading alone does not say whose it is.
    if (DiagramGeometry(bounds, game_, legend).Square().contains(point)) {
        for (const int player : {1, 2}) {
            if (!IndifferentEverywhere(game_, player))
                continue;
            if (!text.isEmpty())
                text += QStringLiteral("\n\n");
            text += tr("Игроку %1 безразлично, какую стратегию выбрать:\nего наилучший ответ — весь квадрат.")
                        .arg(player);
        }
    }
    return text.isEmpty() ? toolTip() : text;
}

void DiagramView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawResponseDiagram(painter, QRectF(rect()), game_, Legend(), marks_);
    if (hasFocus()) {
        // Dark on the diagram's light ground: well over 3:1.
        painter.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

bool DiagramView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), ToolTipAt(help->pos()), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace nash2x2
