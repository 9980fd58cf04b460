#pragma once
// Inside the layer only: how a label's caption falls into lines, the same
// for each backend's drawing, measuring, copying and announcing. A line
// feed starts a line; one at the very end starts none, and it is neither
// copied nor announced; an empty caption is measured as one blank, so an
// empty label keeps a box one blank wide and one line high. Each toolkit
// keeps its texts in characters of its own (UTF-8, UTF-16), hence the
// templates.

#include <cstddef>
#include <string_view>
#include <vector>

template <class Char>
std::basic_string_view<Char> WithoutClosingLineFeed(std::basic_string_view<Char> text) {
    if (!text.empty() && text.back() == Char{'\n'}) text.remove_suffix(1);
    return text;
}

template <class Char>
inline constexpr Char kBlankCaption[] = {Char{' '}, Char{}};

// The text a caption is measured as: a caption that is only a line feed
// measures as an empty one.
template <class Char>
std::basic_string_view<Char> MeasuredCaption(std::basic_string_view<Char> caption) {
    caption = WithoutClosingLineFeed(caption);
    return caption.empty() ? std::basic_string_view<Char>(kBlankCaption<Char>) : caption;
}

// The lines the caption is drawn and measured in.
template <class Char>
std::vector<std::basic_string_view<Char>> CaptionLines(std::basic_string_view<Char> caption) {
    caption = MeasuredCaption(caption);
    std::vector<std::basic_string_view<Char>> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = caption.find(Char{'\n'}, start);
        lines.push_back(caption.substr(start, end - start));
        if (end == std::basic_string_view<Char>::npos) return lines;
        start = end + 1;
    }
}
