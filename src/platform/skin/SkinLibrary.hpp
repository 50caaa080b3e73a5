#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/FrameClip.hpp"
#include "platform/sound/Sound.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// Symbols created by name: graphics, multi-frame clips and sounds. Each creation gives a new instance.
// A clip is also a graphic. A name that is not in the library is refused with PlatformError, whose
// text names the symbol.
class SkinLibrary {
public:
    using GraphicFactory = std::function<std::shared_ptr<DisplayObject>()>;
    using ClipFactory = std::function<std::shared_ptr<FrameClip>()>;
    using SoundFactory = std::function<std::shared_ptr<Sound>()>;

    // The library of the application package's skins.
    static SkinLibrary& application();

    // A later registration under the same name replaces the earlier one.
    void registerGraphic(const std::string& name, GraphicFactory factory);
    void registerClip(const std::string& name, ClipFactory factory);
    void registerSound(const std::string& name, SoundFactory factory);

    bool hasSymbol(const std::string& name) const;
    std::shared_ptr<DisplayObject> createGraphic(const std::string& name) const;
    std::shared_ptr<FrameClip> createClip(const std::string& name) const;
    std::shared_ptr<Sound> createSound(const std::string& name) const;
    // The factory of a graphic (or clip), for callers that make many instances.
    GraphicFactory symbolFactory(const std::string& name) const;

    void clear();

private:
    std::map<std::string, GraphicFactory> _graphics;
    std::map<std::string, ClipFactory> _clips;
    std::map<std::string, SoundFactory> _sounds;
};

}  // namespace platform
