// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace nash2x2::bench {

// Quits the application once the window has painted for the first time.
inline void QuitAfterFirstPaint(QWidget& window)
{
    class Watcher : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !seen_) {
                seen_ = true;
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        bool seen_ = false;
    };
    window.installEventFilter(new Watcher(&window));
}

} // namespace nash2x2::bench
