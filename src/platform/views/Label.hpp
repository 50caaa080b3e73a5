#pragma once

#include "platform/display/TextField.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>
#include <string>

namespace platform {

// A text of the view framework, styled from the component's styles: fontFamily, fontSize, color (or the
// colour style named by setColorStyleName), fontWeight ("bold"), fontStyle ("italic"), textDecoration
// ("underline") and textAlign. On one line (the default) a text wider than the label is shortened to
// fit, ending with "..."; each layout starts again from the full text. With several lines it wraps.
class Label : public UIComponent {
public:
    // Space the text field keeps around its text, on each side.
    static constexpr double GUTTER = TextField::GUTTER;
    static inline const std::string ELLIPSIS = "...";

    Label();
    std::string typeName() const override { return "Label"; }

    const std::string& text() const { return _text; }
    void setText(std::string text);
    // What the field shows: the text, or its shortened form.
    const std::string& displayedText() const { return _field->text(); }
    bool isTruncated() const { return _truncated; }

    // 1: one line, shortened to fit; 0: as many lines as the text needs, wrapped to the width.
    int maxDisplayedLines() const { return _maxDisplayedLines; }
    void setMaxDisplayedLines(int lines);
    // The style the text colour is read from ("color" by default).
    void setColorStyleName(std::string name);
    const std::string& colorStyleName() const { return _colorStyleName; }

    // The format the styles give now.
    TextFormat styledFormat() const;
    // The text's own size with the styles, without gutters.
    double textWidth() const;
    double textHeight() const;
    // Distance from the label's top to the first line's baseline.
    double baseline() const;

    const std::shared_ptr<TextField>& textField() const { return _field; }

    // Shortens the shown text to fit the width (in the label's space); true when it had to be shortened.
    bool truncateToFit(double width);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void applyText(const std::string& text);

    std::shared_ptr<TextField> _field;
    std::string _text;
    std::string _colorStyleName = "color";
    int _maxDisplayedLines = 1;
    bool _truncated = false;
};

}  // namespace platform
