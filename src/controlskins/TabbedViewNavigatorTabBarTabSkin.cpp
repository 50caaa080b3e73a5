/*
 * Measures, lays out and paints one tab from its label, its icon and the `iconPlacement` style.
 * Measuring and layout both take the label's size from measureLabel, and the state's kind,
 * selected or not, chooses the picture. Layout works in a box that starts below the top padding
 * and adds that padding at the end. The background pass keeps one flag from redraw to redraw,
 * whether the icon still wears the selection's tint, so that leaving the selection recolours it
 * once.
 */
#include "controlskins/TabbedViewNavigatorTabBarTabSkin.hpp"

#include "controlskins/SkinDpi.hpp"
#include "controlskins/assets/ControlSkinAssets.hpp"
#include "platform/render/TextMeasurer.hpp"
#include "platform/views/ButtonBase.hpp"

#include <algorithm>
#include <cmath>

TabbedViewNavigatorTabBarTabSkin::TabbedViewNavigatorTabBarTabSkin() {
    layoutBorderSize = layoutPaddingLeft = layoutPaddingRight = layoutGap = 0;
    layoutPaddingTop = 3;
    layoutPaddingBottom = 4;
    measuredDefaultWidth = measuredDefaultHeight = 0;
}

std::string TabbedViewNavigatorTabBarTabSkin::pictureKind(const std::string& state) const {
    // The match is case-sensitive and may lie anywhere in the name, so all states containing
    // "Selected" share one picture.
    return state.find("Selected") != std::string::npos ? "selected" : "unselected";
}

TabbedViewNavigatorTabBarTabSkin::Picture TabbedViewNavigatorTabBarTabSkin::pictureOfKind(
    const std::string& kind) const {
    const std::string name =
        kind == "selected" ? "TabbedViewNavigatorTabBarTab_selected_160" : "TabbedViewNavigatorTabBarTab_unselected";
    // The name is captured by value because the maker can run after this function has returned.
    return [name] { return ControlSkinAssets::create(name); };
}

TabbedViewNavigatorTabBarTabSkin::TextBox TabbedViewNavigatorTabBarTabSkin::measureLabel() const {
    const platform::Label& label = *labelDisplay();
    // Beside an icon an empty label takes no room; without an icon it is measured like any other.
    if (label.text().empty() && hasIcon()) return {};
    const platform::FontMetrics metrics = platform::TextMeasurer::current().metrics(label.styledFormat().toFont());
    return {label.preferredWidth(), label.preferredHeight(), metrics.descent};
}

void TabbedViewNavigatorTabBarTabSkin::measure() {
    const TextBox text = measureLabel();
    const bool withIcon = hasIcon();
    const double iw = withIcon ? iconDisplay()->preferredWidth() : 0,
                 ih = withIcon ? iconDisplay()->preferredHeight() : 0;
    const std::string placement = getStyleString("iconPlacement", "left");
    double w, h, pb = layoutPaddingBottom;
    if (placement == "left" || placement == "right") {
        w = text.width + iw;
        h = std::max(text.height, ih);
    } else {
        w = std::max(text.width, iw);
        h = text.height + ih;
        if (text.height > 0 && ih > 0) {
            if (placement == "bottom") {
                // The label stands above the icon here, so its descent has to fit between the two.
                h += std::max(text.descent, layoutGap);
            } else {
                // The label is the lowest item here, so the padding must hold its descent: a
                // descent of 6 raises it from 4 to 6.
                pb = std::max(layoutPaddingBottom, text.descent);
                h += layoutGap;
            }
        }
    }
    h += layoutPaddingTop + pb;
    const double f = SkinDpi::specialDpiFactor();
    // The cap comes after scaling and limits the width alone: a content width of 60 at a factor of
    // 1.5 gives 90, cut to 76.
    setMeasuredSize(std::min(w * f, maximumWidth), h * f);
    setMeasuredMinSize(h * f, h * f);
}

void TabbedViewNavigatorTabBarTabSkin::layoutContents(double w, double h) {
    const bool withLabel = !labelDisplay()->text().empty();
    const TextBox text = withLabel ? measureLabel() : TextBox{};
    const bool withIcon = hasIcon();
    const double f = SkinDpi::specialDpiFactor();
    const double iw = withIcon ? iconDisplay()->preferredWidth() * f : 0,
                 ih = withIcon ? iconDisplay()->preferredHeight() * f : 0;
    double g = withLabel ? layoutGap : 0;
    const std::string placement = getStyleString("iconPlacement", "left");
    const double pt = layoutPaddingTop;
    double pb = layoutPaddingBottom;
    if (placement == "top") pb = std::max(layoutPaddingBottom, text.descent);
    const double vw = std::max(w, 0.0), vh = std::max(h - pt - pb, 0.0);
    const double ivw = std::min(iw, vw), ivh = std::min(ih, vh);
    double lw = vw, lh = std::min(vh, text.height), lx = 0, ly = (vh - lh) / 2;
    double ix = 0, iy = 0;
    if (placement == "left" || placement == "right") {
        // The icon takes its width first and the label gets the rest: in a width of 76, an icon 30
        // wide leaves 46 for a text of 60.
        lw = std::max(std::min(vw - ivw - g, text.width), 0.0);
        if (placement == "left") {
            ix = 0;
            lx = ivw + g;
        } else {
            lx = 0;
            ix = lw + g;
        }
        iy = (vh - ivh) / 2;
        // When the room between the paddings is lower than the text, the label may reach into the
        // bottom padding, up to its full height.
        if (lh < text.height) {
            lh = std::max(std::min(h - pt - ly - text.descent + TEXT_HEIGHT_PADDING / 2, text.height), lh);
        }
    } else if (withIcon && ih > 0) {
        lh = std::min(std::max(vh - ivh - g, 0.0), text.height);
        if (withLabel && placement == "bottom") g = std::max(g, text.descent);
        lw = std::min(text.width, vw);
        lx = (vw - lw) / 2;
        ix = (vw - ivw) / 2;
        // The height left for the icon. Example for "top": h 49, text height 16, descent 4 and
        // icon height 20 give vh 42 and r 26, so iy is (26 + 3 - 20) / 2 - 3 = 1.5, which rounding
        // and padding turn into 5. The icon is thus centred between the tab's upper edge and the
        // label at 29.
        const double r = vh - lh - g;
        if (placement == "bottom") {
            iy = ih >= r ? vh - ivh : (r + pb + g - ih) / 2 + lh;
            ly = 0;
        } else {
            iy = ih >= r ? 0 : (r + pt + g - ih) / 2 - pt;
            ly = vh - lh;
        }
    }
    // Negative offsets are raised to zero before the top padding is added, so neither item starts
    // above that padding.
    lx = std::max(0.0, std::round(lx));
    ly = std::max(0.0, std::floor(ly)) + pt;
    ix = std::max(0.0, std::round(ix));
    iy = std::max(0.0, std::round(iy)) + pt;
    labelDisplay()->setVisible(withLabel);
    labelDisplay()->moveTo(lx, ly);
    labelDisplay()->setLayoutSize(lw, lh);
    iconDisplay()->setVisible(withIcon);
    iconDisplay()->moveTo(ix, iy);
    iconDisplay()->setLayoutSize(ivw, ivh);
}

void TabbedViewNavigatorTabBarTabSkin::drawBackground(double width, double height) {
    if (currentState().find("Selected") != std::string::npos) {
        if (hasIcon()) {
            iconDisplay()->setColorTransform(platform::ColorTransform::tint(getStyleColor("color", 0)));
            _colorized = true;
        }
    } else if (_colorized) {
        const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
        platform::ColorTransform whiten;
        // Each offset lifts one chrome channel to 255: 0xDD is 221, so the default chrome needs 34
        // in all three.
        whiten.redOffset = 255.0 - ((chrome >> 16) & 0xFF);
        whiten.greenOffset = 255.0 - ((chrome >> 8) & 0xFF);
        whiten.blueOffset = 255.0 - (chrome & 0xFF);
        iconDisplay()->setColorTransform(whiten);
        _colorized = false;
    }
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
}
