/*
 * Breaks styled characters into lines in two steps: split_atoms cuts them into words, stretches of
 * spaces and newlines, and LineBuilder then fills lines greedily with these atoms. Both work on
 * index ranges into the caller's span; finish_line turns a line's ranges into runs of UTF-8 text.
 * Spaces wait in pending_ until a word follows on the same line, which is how they vanish at a
 * line's end. finish closes the last line and comes last, so empty input still gives one line
 * without runs.
 */
#include "engine/sdl/text_layout.hpp"

#include <algorithm>

#include "engine/sdl/utf8.hpp"

namespace eng {

namespace {

bool is_ideographic(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range ranges[] = {
        {0x2E80, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x30FF},   {0x3100, 0x312F}, {0x3190, 0x31FF},
        {0x3200, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},   {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](Range r) { return c >= r.first && c <= r.last; });
}

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool is_closing(char32_t c) {
    return in(U"、。，．：；？！）］｝」』】〉》〕〗〙〛”’ー々ゝゞ・…‥〜%),.!?:;]}", c);
}
bool is_opening(char32_t c) {
    return in(U"（［｛「『【〈《〔〖〘〚“‘([{", c);
}
bool is_space(char32_t c) {
    return c == U' ' || c == U'\t';
}
/// Fonts have no tab glyph: a tab is drawn as a space.
char32_t drawn(char32_t c) {
    return c == U'\t' ? U' ' : c;
}

/// Whether a line may break between two non-space characters.
bool break_between(char32_t before, char32_t after) {
    // Tested before the ideographic rule so that punctuation wins: no break falls between 中 and 。
    // although both lie in the ranges above.
    if (is_closing(after) || is_opening(before)) return false;
    return is_ideographic(before) || is_ideographic(after);
}

struct Atom {
    enum class Kind { Word, Space, Newline } kind;
    size_t begin, end;
};

// Cuts the text into half-open index ranges. "ab 中文" gives the word [0, 2), the space [2, 3) and
// the words [3, 4) and [4, 5), since a line may break between the two ideographs.
std::vector<Atom> split_atoms(std::span<const StyledChar> chars) {
    std::vector<Atom> atoms;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].code_point;
        if (c == U'\n') {
            atoms.push_back({Atom::Kind::Newline, i, i + 1});
            continue;
        }
        const auto kind = is_space(c) ? Atom::Kind::Space : Atom::Kind::Word;
        const bool extends =
            !atoms.empty() && atoms.back().kind == kind && atoms.back().end == i &&
            (kind == Atom::Kind::Space || !break_between(chars[i - 1].code_point, c));
        if (extends)
            atoms.back().end = i + 1;
        else
            atoms.push_back({kind, i, i + 1});
    }
    return atoms;
}

class LineBuilder {
public:
    LineBuilder(std::span<const StyledChar> chars, const MeasureText& measure,
                std::optional<float> max_width)
        : chars_(chars), measure_(measure), max_(max_width) {}

    void add(const Atom& atom) {
        switch (atom.kind) {
            case Atom::Kind::Newline:
                finish_line();
                // Spaces after an explicit newline are kept as indentation, unlike those after a
                // soft wrap.
                wrapped_ = false;
                break;
            case Atom::Kind::Space:
                // A soft-wrapped line does not start with the spaces it wrapped at.
                if (line_.empty() && wrapped_) break;
                if (!pending_) pending_ = Atom{Atom::Kind::Space, atom.begin, atom.begin};
                pending_->end = atom.end;
                break;
            case Atom::Kind::Word:
                add_word(atom.begin, atom.end);
                break;
        }
    }

    std::vector<LayoutLine> finish() {
        finish_line();
        return std::move(lines_);
    }

private:
    struct Piece {
        size_t begin, end;
    };

    void add_word(size_t begin, size_t end) {
        const float w = width(begin, end);
        const float spaces = pending_ ? width(pending_->begin, pending_->end) : 0;
        // With a limit of 100, a line of 60 and spaces of 5, a word of 35 still fits and one of 36
        // wraps. Wrapping also discards the pending spaces, so the word starts the new line at
        // width 0.
        if (max_ && !line_.empty() && line_width_ + spaces + w > *max_ + slack) wrap();
        // Checked after the wrap, so a word is cut only when a line of its own cannot hold it. A
        // single character cannot be cut and is placed even if too wide.
        if (max_ && line_.empty() && w > *max_ + slack && end - begin > 1) {
            cut_word(begin, end);
            return;
        }
        place(begin, end, w);
    }

    /// A word wider than a whole line, cut between characters.
    void cut_word(size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const float w = width(i, i + 1);
            // An empty line takes its first character whatever its width, so the loop never emits
            // blank lines. With a limit of 25 and characters 10 wide, "abcde" becomes "ab", "cd",
            // "e".
            if (!line_.empty() && line_width_ + w > *max_ + slack) wrap();
            place(i, i + 1, w);
        }
    }

    // Appends [begin, end) to the line, first committing the pending spaces and their width;
    // adjoining ranges merge into one piece.
    void place(size_t begin, size_t end, float w) {
        if (pending_) {
            line_width_ += width(pending_->begin, pending_->end);
            line_.push_back({pending_->begin, pending_->end});
            pending_.reset();
        }
        if (!line_.empty() && line_.back().end == begin)
            line_.back().end = end;
        else
            line_.push_back({begin, end});
        line_width_ += w;
    }

    void wrap() {
        finish_line();
        wrapped_ = true;
    }

    void finish_line() {
        LayoutLine line;
        for (const Piece& p : line_)
            for (size_t i = p.begin; i < p.end; ++i) {
                const StyledChar& c = chars_[i];
                // A new run starts where face or colour changes, since a run is drawn with one of
                // each.
                if (line.runs.empty() || line.runs.back().face != c.face ||
                    line.runs.back().color != c.color)
                    line.runs.push_back({c.face, c.color, {}});
                utf8_append(line.runs.back().text, drawn(c.code_point));
            }
        lines_.push_back(std::move(line));
        line_.clear();
        line_width_ = 0;
        // Spaces still pending here had no word after them, so they are dropped.
        pending_.reset();
    }

    /// The advance of chars [begin, end), measured per face.
    float width(size_t begin, size_t end) const {
        float total = 0;
        // Characters of one face are measured together, even across colour changes, so the font
        // sees the whole stretch.
        for (size_t i = begin; i < end;) {
            const int face = chars_[i].face;
            std::string piece;
            for (; i < end && chars_[i].face == face; ++i)
                utf8_append(piece, drawn(chars_[i].code_point));
            total += measure_(face, piece);
        }
        return total;
    }

    // Absorbs float rounding in summed widths, so that text exactly as wide as the limit does not
    // wrap.
    static constexpr float slack = 0.01f;
    std::span<const StyledChar> chars_;
    // Held by reference, so the measuring function must outlive the builder.
    const MeasureText& measure_;
    std::optional<float> max_;
    std::vector<LayoutLine> lines_;
    std::vector<Piece> line_;
    float line_width_ = 0;
    std::optional<Atom> pending_;
    bool wrapped_ = false;
};

}  // namespace

std::vector<LayoutLine> break_lines(std::span<const StyledChar> chars, const MeasureText& measure,
                                    std::optional<float> max_width) {
    LineBuilder builder(chars, measure, max_width);
    for (const Atom& atom : split_atoms(chars)) builder.add(atom);
    return builder.finish();
}

}  // namespace eng
