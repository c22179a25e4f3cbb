// SPDX-License-Identifier: MIT
#include "cli/json.h"

#include "analysis/affine.h"
#include "analysis/gametype.h"
#include "analysis/texts.h"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2::cli {

namespace {

// Spelled as its three UTF-8 bytes, so the output does not depend on the compiler's character set.
constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `text`, or,
// when there is none, minus the length of its maximal ill-formed part (at
// least one byte), as Unicode's table of well-formed byte sequences says.
int Utf8Sequence(std::string_view text)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative. `text` must
    // not be empty, since byte 0 is read at once.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80; // the second byte's range; the later ones are 80..BF
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF. Together
    // with stray continuation bytes they reach the last branch, an ill-formed part of one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would make an overlong form of a shorter sequence.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // After ED, a second byte above 9F would make a surrogate: ED A0 80 would be U+D800.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same two limits for four bytes: F0 followed by less than 90 is overlong, and F4
        // followed by more than 8F lies past U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The text ends inside a sequence that was good so far: E2 82 at the end gives -2, hence
        // one replacement for both bytes.
        if (at >= text.size())
            return -i;
        const unsigned char lowest = i == 1 ? low : 0x80;
        const unsigned char highest = i == 1 ? high : 0xBF;
        // The offending byte is not counted, since it may begin a sequence of its own: E2 followed
        // by 'A' gives -1, and the 'A' is kept.
        if (byte(at) < lowest || byte(at) > highest)
            return -i;
    }
    return length;
}

// A root end takes the letter of its variable, so 'p' gives "p*" and 'q' gives "q*", quotes
// included.
void AppendEndName(std::string& out, End end, char root)
{
    switch (end) {
    case End::Zero:
        out += "\"0\"";
        return;
    case End::One:
        out += "\"1\"";
        return;
    case End::Root:
        break;
    }
    out += '"';
    out += root;
    out += "*\"";
}

// Writes one member with no comma around it; separators are the caller's. An interval whose ends
// are equal still gets both, as "p":["1/3","1/3"].
void AppendInterval(std::string& out, std::string_view name, const ExactInterval& interval)
{
    out += '"';
    out += name;
    out += "\":[";
    AppendJsonRational(out, interval.low);
    out += ',';
    AppendJsonRational(out, interval.high);
    out += ']';
}

void AppendPayoffs(std::string& out, const SevenPayoffs& state)
{
    out += "\"payoffs\":[";
    for (std::size_t i = 0; i < PayoffFields.size(); ++i) {
        if (i != 0)
            out += ',';
        // The order of PayoffFields becomes the order of the JSON array, so changing that table
        // changes the output for its readers.
        AppendJsonInteger(out, state.*PayoffFields[i]);
    }
    out += ']';
}

void AppendAffinePayoffs(std::string& out, const AffinePayoffs& payoffs)
{
    out += "\"payoffs\":[";
    for (std::size_t i = 0; i < payoffs.size(); ++i) {
        if (i != 0)
            out += ',';
        // These payoffs can contain n, so they are written as strings, where AppendPayoffs writes
        // numbers.
        AppendJsonString(out, AffineText(payoffs[i]));
    }
    out += ']';
}

// {"numerator":"2","denominator":"3n+2"}, or null; both sides always.
void AppendRatio(std::string& out, const std::optional<Ratio>& ratio)
{
    if (!ratio) {
        out += "null";
        return;
    }
    out += "{\"numerator\":";
    AppendJsonString(out, NumeratorText(*ratio));
    out += ",\"denominator\":";
    AppendJsonString(out, DenominatorText(*ratio));
    out += '}';
}

void AppendStrings(std::string& out, const std::vector<std::string>& texts)
{
    out += '[';
    bool first = true;
    for (const std::string& text : texts) {
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, text);
    }
    out += ']';
}

// The pieces' ends by name: {"p":["0","p*"],"q":["q*","1"]},…
void AppendPieceShapes(std::string& out, const std::vector<Piece>& pieces)
{
    bool first = true;
    for (const Piece& piece : pieces) {
        // The ends are named and not valued because p* and q* may move with n inside a range while
        // the shape of the piece stays the same.
        out += first ? "{\"p\":[" : ",{\"p\":[";
        first = false;
        AppendEndName(out, piece.p.low, 'p');
        out += ',';
        AppendEndName(out, piece.p.high, 'p');
        out += "],\"q\":[";
        AppendEndName(out, piece.q.low, 'q');
        out += ',';
        AppendEndName(out, piece.q.high, 'q');
        out += "]}";
    }
}

// "equilibria":[{"p":[…],"q":[…],"u1":[…],"u2":[…]},…]
void AppendExactPieces(std::string& out, const std::vector<ExactPiece>& pieces)
{
    out += "\"equilibria\":[";
    bool first = true;
    for (const ExactPiece& piece : pieces) {
        out += first ? "{" : ",{";
        first = false;
        AppendInterval(out, "p", piece.p);
        out += ',';
        AppendInterval(out, "q", piece.q);
        out += ',';
        AppendInterval(out, "u1", piece.u1);
        out += ',';
        AppendInterval(out, "u2", piece.u2);
        out += '}';
    }
    out += ']';
}

// ,"type":"dominance","name":null
void AppendTypeAndName(std::string& out, GameType type, const std::optional<SymmetricName>& name)
{
    // Starts with a comma, so it must follow another member. The keys go in without escaping and
    // must hold no quote, backslash or control character.
    out += ",\"type\":\"";
    out += TypeKey(type);
    out += "\",\"name\":";
    if (name) {
        out += '"';
        out += NameKey(*name);
        out += '"';
    } else {
        out += "null";
    }
}

// The type and name of a range, and where the type differs inside it,
// ,"type_points":[{"n":"2","type":"degenerate"}]: those parts are values of
// n (breakpoints), since open parts with the same equilibria share a type;
// one that were not would be written with its range's text.
void AppendRangeType(std::string& out, const RangeType& type)
{
    AppendTypeAndName(out, type.type, type.name);
    if (type.exceptions.empty())
        return;
    out += ",\"type_points\":[";
    bool first = true;
    for (const TypeException& exception : type.exceptions) {
        out += first ? "{" : ",{";
        first = false;
        // Two absent ends would also compare equal, so the first test is needed before `low` is
        // dereferenced. Equal ends that are present mean a single value of n.
        if (exception.part.low && exception.part.low == exception.part.high) {
            out += "\"n\":";
            AppendJsonRational(out, *exception.part.low);
        } else {
            out += "\"range\":";
            AppendJsonString(out, NIntervalText(exception.part));
        }
        out += ",\"type\":\"";
        out += TypeKey(exception.type);
        out += "\"}";
    }
    out += ']';
}

// The seven-payoff game's type in one of its ranges: only e = B21 - n
// depends on n, positive below B21, 0 at it and negative above, so each
// range has one type all through.
GameType SevenPayoffType(const GameAnalysis& analysis, SideOfB21 range)
{
    const PayoffDifferences& differences = analysis.Differences();
    // The signs go in the order a, c, d, e. The first three do not depend on n, so their constant
    // terms are enough; the fourth comes from the side of B21.
    return TypeOfSigns(sgn(differences.a.b), sgn(differences.c.b), sgn(differences.d.b), ESign(range));
}

// The symbol places n against B21: "<" stands for n < B21.
constexpr std::string_view RangeSymbol(SideOfB21 range)
{
    switch (range) {
    case SideOfB21::Below:
        return "<";
    case SideOfB21::At:
        return "=";
    case SideOfB21::Above:
        break;
    }
    return ">";
}

} // namespace

// Each pass copies a run of plain bytes and then handles one special item, removing at least one
// byte, so the loop ends for any input.
void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        // Plain ASCII that needs no escape goes in one run.
        std::size_t plain = 0;
        while (plain < text.size()) {
            // Made unsigned first; a signed byte from 0x80 up would pass for a control character
            // in the test below.
            const auto c = static_cast<unsigned char>(text[plain]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++plain;
        }
        out.append(text.data(), plain);
        text.remove_prefix(plain);
        // The run may have used up the text, and front() on an empty view is undefined.
        if (text.empty())
            break;
        const auto c = static_cast<unsigned char>(text.front());
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            text.remove_prefix(1);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            text.remove_prefix(1);
        } else {
            const int length = Utf8Sequence(text);
            if (length > 0) {
                out.append(text.data(), static_cast<std::size_t>(length));
                text.remove_prefix(static_cast<std::size_t>(length));
            } else {
                out += Replacement;
                // The negative result is the length of the ill-formed part, which is dropped
                // whole: 'a', E2, 82, 'b' comes out as 'a', one U+FFFD and 'b'.
                text.remove_prefix(static_cast<std::size_t>(-length));
            }
        }
    }
    out += '"';
}

void AppendJsonInteger(std::string& out, std::int64_t value)
{
    // The longest 64-bit value has 19 digits and a sign, 20 characters, so to_chars cannot run out
    // of room and its error code needs no test.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

void AppendJsonRational(std::string& out, const Rational& value)
{
    // Straight into the output: mpz_get_str writes the digits and a NUL, for
    // which mpz_sizeinbase leaves room enough (it may count one digit more).
    const auto appendInteger = [&out](const mpz_class& integer) {
        const std::size_t start = out.size();
        // mpz_sizeinbase counts digits only; the 2 is for a minus sign and the NUL. For -3 the
        // string grows by 3 and is then cut back to the 2 characters of "-3".
        out.resize(start + mpz_sizeinbase(integer.get_mpz_t(), 10) + 2);
        mpz_get_str(out.data() + start, 10, integer.get_mpz_t());
        out.resize(start + std::strlen(out.data() + start));
    };
    out += '"';
    appendInteger(value.get_num());
    // Relies on the value being in lowest terms with a positive denominator, as GMP keeps
    // canonical rationals. Whole numbers then have denominator 1 and are written without "/1".
    if (value.get_den() != 1) {
        out += '/';
        appendInteger(value.get_den());
    }
    out += '"';
}

void AppendGameMembers(std::string& out, const Game& game)
{
    // Games not given as seven payoffs take the general form, whose q_star and p_star are built
    // differently, so a reader of the JSON must expect both shapes.
    if (!game.Seven()) {
        AppendGeneralGameMembers(out, game.Analysis());
        return;
    }
    const SevenPayoffs& state = *game.Seven();
    AppendPayoffs(out, state);
    // q* holds no n in a seven-payoff game: its value anywhere is its value.
    out += ",\"q_star\":";
    const std::optional<Ratio>& qStar = game.Analysis().QStar();
    // Null is written in two cases: there is no ratio at all, or the ratio has no value at the n
    // asked for. Otherwise q_star is one string, not a numerator and a denominator.
    if (const std::optional<Rational> q = qStar ? qStar->At(Rational(0)) : std::nullopt)
        AppendJsonRational(out, *q);
    else
        out += "null";
    const PStarFraction pStar = PStarTexts(state);
    out += ",\"p_star\":{\"numerator\":";
    AppendJsonString(out, pStar.numerator);
    out += ",\"denominator\":";
    AppendJsonString(out, pStar.denominator);
    out += "},\"ranges\":[";
    for (const SideOfB21 range : AllRanges) {
        // Works as the comma test only while Below comes first in AllRanges.
        if (range != SideOfB21::Below)
            out += ',';
        out += "{\"range\":\"";
        out += RangeSymbol(range);
        out += "\",\"equilibria\":[";
        AppendPieceShapes(out, game.PiecesIn(range));
        out += ']';
        // B22 = n while A22 is fixed, so the game is symmetric at one n at
        // most: no range is named all through.
        AppendTypeAndName(out, SevenPayoffType(game.Analysis(), range), std::nullopt);
        out += '}';
    }
    out += "],\"listing\":";
    // The separator is fixed here, so the JSON does not change with the user's decimalSeparator.
    AppendStrings(out, ListingLines(game, "."));
}

void AppendGameAtNMembers(std::string& out, const Game& game, const GameAtN& at)
{
    if (!game.Seven()) {
        AppendGeneralGameAtNMembers(out, game.Analysis(), at);
        return;
    }
    const SevenPayoffs& state = *game.Seven();
    AppendPayoffs(out, state);
    out += ",\"n\":";
    AppendJsonRational(out, at.n);
    out += ",\"range\":\"";
    out += RangeSymbol(at.range);
    out += "\",";
    AppendExactPieces(out, at.pieces);
    // Symmetric only where A11 = B11, A12 = B21, A21 = B12 and A22 = n.
    const bool symmetric
        = state.A11 == state.B11 && state.A12 == state.B21 && state.A21 == state.B12 && at.n == state.A22;
    // The name is looked up only for a symmetric game; any other gets "name":null.
    AppendTypeAndName(out, TypeOf(at.differences), symmetric ? SymmetricNameAt(game.Payoffs(), at.n) : std::nullopt);
}

void AppendGeneralGameMembers(std::string& out, const GameAnalysis& analysis)
{
    AppendAffinePayoffs(out, analysis.Payoffs());
    out += ",\"q_star\":";
    AppendRatio(out, analysis.QStar());
    out += ",\"p_star\":";
    AppendRatio(out, analysis.PStar());
    out += ",\"ranges\":[";
    // One entry for each range, in the same order: types[i] below is read with the index of
    // analysis.Ranges().
    const std::vector<RangeType> types = RangeTypesOf(analysis);
    bool first = true;
    for (std::size_t i = 0; i < analysis.Ranges().size(); ++i) {
        const NInterval& range = analysis.Ranges()[i];
        out += first ? "{\"range\":" : ",{\"range\":";
        first = false;
        AppendJsonString(out, NIntervalText(range));
        // Writes two members for one end, the value and whether it belongs to the range. An absent
        // value means no bound on that side, as in "high":null,"high_closed":false.
        const auto end = [&out](std::string_view name, const std::optional<Rational>& value, bool closed) {
            out += ",\"";
            out += name;
            out += "\":";
            if (value)
                AppendJsonRational(out, *value);
            else
                out += "null";
            out += ",\"";
            out += name;
            out += closed ? "_closed\":true" : "_closed\":false";
        };
        end("low", range.low, range.lowClosed);
        end("high", range.high, range.highClosed);
        out += ",\"equilibria\":[";
        AppendPieceShapes(out, range.pieces);
        out += ']';
        AppendRangeType(out, types[i]);
        out += '}';
    }
    out += "],\"listing\":";
    AppendStrings(out, ListingLines(analysis));
}

void AppendGeneralGameAtNMembers(std::string& out, const GameAnalysis& analysis, const GameAtN& game)
{
    AppendAffinePayoffs(out, analysis.Payoffs());
    out += ",\"n\":";
    AppendJsonRational(out, game.n);
    out += ",\"range\":";
    // at() throws when the index is out of range, so `game` must have been computed from this same
    // analysis.
    AppendJsonString(out, NIntervalText(analysis.Ranges().at(game.rangeIndex)));
    out += ',';
    AppendExactPieces(out, game.pieces);
    // The type at n from the signs at n the game already holds: what
    // RangeTypeOf(…).At(n) gives, without the range's other values.
    AppendTypeAndName(out, TypeOf(game.differences), SymmetricNameAt(analysis.Payoffs(), game.n));
}

void AppendCheckMembers(std::string& out, const ProfileCheck& check)
{
    out += check.equilibrium ? "\"equilibrium\":true" : "\"equilibrium\":false";
    out += ",\"u1\":";
    AppendJsonRational(out, check.players[0].payoff);
    out += ",\"u2\":";
    AppendJsonRational(out, check.players[1].payoff);
    out += ",\"deviations\":[";
    bool first = true;
    for (std::size_t i = 0; i < check.players.size(); ++i) {
        const PlayerCheck& player = check.players[i];
        // A player who cannot gain gets no entry. The index therefore cannot decide the commas,
        // and `first` does: when only player 2 gains, the array starts with player 2.
        if (!player.deviation)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += "{\"player\":";
        // Players are numbered from 1 in the output, so index 0 is player 1.
        AppendJsonInteger(out, static_cast<std::int64_t>(i) + 1);
        out += ",\"to\":";
        AppendJsonString(out, StrategyText(*player.deviation));
        out += ",\"gain\":";
        AppendJsonRational(out, player.gain);
        out += '}';
    }
    out += ']';
}

} // namespace nash2x2::cli
