/*
 * Turns one page element at a time into a view and appends it to a column, so the views stand in
 * the order of the calls. renderElement picks a branch by the element's type string and makes sure
 * that the column still exists; the add methods rely on that check and lock the column again
 * without testing it. Both kinds of button come from one builder. Pictures are registered as one
 * loader per density class, and the size is set only once the image has content.
 */
#include "components/pagedList/renderers/PagedListRendererHelper.hpp"

#include "components/pagedList/events/PagedListButtonEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "helpers/LinkOpener.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/image/PackagedImages.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/ImageSource.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cctype>

namespace {
constexpr double BUTTON_FONT_SIZE = 18;
// The density class whose picture pixels are reference pixels.
constexpr double REFERENCE_DENSITY_CLASS = 160;

// The font size is worked out when the button is built: with a factor of 1.5 it is 18 × 1.5 = 27,
// and a later change of the factor does not reach buttons already made.
std::shared_ptr<platform::Button> fullWidthButton(const std::string& styleName) {
    auto button = std::make_shared<platform::Button>();
    button->setPercentWidth(100);
    button->setStyle("fontSize", BUTTON_FONT_SIZE * ApplicationGlobalModel::getInstance().specialDpiFactor());
    if (!styleName.empty()) button->setStyleName(styleName);
    return button;
}
}  // namespace

// The helper keeps only a weak pointer, so it does not keep the column alive.
PagedListRendererHelper::PagedListRendererHelper(std::shared_ptr<platform::Group> column)
    : _column(std::move(column)) {}

std::string PagedListRendererHelper::imagePath(const std::string& name, const std::string& operatingSystem,
                                               int densityClass) {
    // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast. An empty name is refused too, as all_of is true for an empty range.
    const bool safe = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    // Name "logo", system "X" and class 240 give "/images/logoX240.png", while "../logo" gives ""
    // because of its dots and slash. Only the name is checked.
    return safe ? "/images/" + name + operatingSystem + std::to_string(densityClass) + ".png" : "";
}

void PagedListRendererHelper::renderElement(const PagedListElementVO& element) {
    const auto column = _column.lock();
    // The strong pointer taken here lasts until the end of the call, which is why the add methods
    // can use their own lock() at once.
    if (!column) return;
    if (element.type == "text") {
        auto label = std::make_shared<platform::Label>();
        label->setPercentWidth(100);
        label->setMaxDisplayedLines(0);
        if (!element.styleName.empty()) label->setStyleName(element.styleName);
        label->setText(element.data);
        column->addElement(label);
    } else if (element.type == "image") {
        addImage(element.data);
    } else if (element.type == "linkButton") {
        addLinkButton(element.data);
    } else if (element.type == "button") {
        addButton(element);
    }
}

void PagedListRendererHelper::addImage(const std::string& name) {
    const auto operatingSystem = AppPlateformOSEnum::toString(AppConfig::applicationPlateformOS());
    platform::ImageSource source;
    for (const int densityClass : IMAGE_DENSITY_CLASSES) {
        const auto path = imagePath(name, operatingSystem, densityClass);
        // The name is the same for each class, so a refused one leaves in the first round, before
        // a variant is added.
        if (path.empty()) return;
        // Path and class are captured by value, because the loader can run after this round of the
        // loop has ended.
        source.addVariant(densityClass, [path, densityClass]() -> std::shared_ptr<platform::DisplayObject> {
            auto picture = platform::PackagedImages::load(path);
            if (!picture) return nullptr;
            // A picture has densityClass / 160 pixels per reference pixel.
            auto bitmap = std::make_shared<platform::Bitmap>(std::move(picture), true);
            // The constant is a double, so class 320 gives 0.5 and class 240 about 0.67; integer
            // division would give 0 for both.
            bitmap->setScale(REFERENCE_DENSITY_CLASS / densityClass);
            auto shown = std::make_shared<platform::Sprite>();
            shown->addChild(bitmap);
            return shown;
        });
    }
    auto image = std::make_shared<platform::Image>();
    image->setSource(source);
    // Without content there is no natural size to work from, and returning here keeps an empty
    // image out of the column.
    if (!image->content()) return;
    const double factor = ApplicationGlobalModel::getInstance().specialDpiFactor();
    image->setWidth(image->naturalWidth() * factor);
    image->setHeight(image->naturalHeight() * factor);
    _column.lock()->addElement(image);
}

void PagedListRendererHelper::addLinkButton(const std::string& id) {
    const auto entries = AppConfig::appTranslationsXml()
                             .child("applicationLinkedButtons")
                             .children("applicationLinkedButton")
                             .withAttribute("id", id);
    // An unknown id and an id that occurs twice are treated alike: no button is added.
    if (entries.size() != 1) return;
    const auto entry = entries.first();
    auto button = fullWidthButton(entry.child("styleName").text());
    if (const auto label = entry.child("buttonLabel").text(); !label.empty()) button->setLabel(label);
    // The link is copied into the listener. With an empty link the button is still shown, but a
    // click has no listener here.
    if (const auto link = entry.child("linkURL").text(); !link.empty())
        button->addEventListener(platform::ViewEvents::BUTTON_CLICK,
                                 [link](const platform::Event&) { LinkOpener::open(link); });
    _column.lock()->addElement(button);
}

void PagedListRendererHelper::addButton(const PagedListElementVO& element) {
    auto button = fullWidthButton(element.styleName);
    button->setLabel(element.label);
    // The element's data is copied, as the element need not outlive this call. The column is
    // looked up at the click, through this helper, so the helper has to be alive then; if the
    // column is gone, the click sends nothing.
    button->addEventListener(platform::ViewEvents::BUTTON_CLICK, [this, data = element.data](const platform::Event&) {
        if (const auto column = _column.lock())
            column->dispatchEvent(PagedListButtonEvent(PagedListButtonEvent::BUTTON_CLICK, data));
    });
    _column.lock()->addElement(button);
}
