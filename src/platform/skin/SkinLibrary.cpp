/*
 * Keeps factories in maps by symbol name and runs the matching one for each creation. Graphics and
 * clips share one set of names, since registering either kind drops the other kind's entry, while
 * a sound may bear the same name as a graphic. An unknown name and a factory that returns null end
 * in the same PlatformError.
 */
#include "platform/skin/SkinLibrary.hpp"

#include "platform/files/PlatformError.hpp"

namespace platform {

namespace {
[[noreturn]] void refuse(const std::string& kind, const std::string& name) {
    throw PlatformError("the skin library has no " + kind + " symbol named \"" + name + "\"");
}
}  // namespace

SkinLibrary& SkinLibrary::application() {
    static SkinLibrary library;
    return library;
}

void SkinLibrary::registerGraphic(const std::string& name, GraphicFactory factory) {
    _clips.erase(name);
    _graphics[name] = std::move(factory);
}

void SkinLibrary::registerClip(const std::string& name, ClipFactory factory) {
    // symbolFactory searches the graphics first, so an older graphic left here would hide the new
    // clip.
    _graphics.erase(name);
    _clips[name] = std::move(factory);
}

void SkinLibrary::registerSound(const std::string& name, SoundFactory factory) { _sounds[name] = std::move(factory); }

bool SkinLibrary::hasSymbol(const std::string& name) const {
    return _graphics.contains(name) || _clips.contains(name) || _sounds.contains(name);
}

SkinLibrary::GraphicFactory SkinLibrary::symbolFactory(const std::string& name) const {
    if (auto found = _graphics.find(name); found != _graphics.end()) return found->second;
    if (auto found = _clips.find(name); found != _clips.end()) {
        // The wrapper holds its own copy of the clip factory, so it goes on working after clear()
        // or a new registration, and then still makes the old clip.
        ClipFactory clip = found->second;
        return [clip]() -> std::shared_ptr<DisplayObject> { return clip(); };
    }
    refuse("graphic", name);
}

std::shared_ptr<DisplayObject> SkinLibrary::createGraphic(const std::string& name) const {
    auto made = symbolFactory(name)();
    // A registered factory may still return null; callers are spared that result.
    if (!made) refuse("graphic", name);
    return made;
}

std::shared_ptr<FrameClip> SkinLibrary::createClip(const std::string& name) const {
    auto found = _clips.find(name);
    if (found == _clips.end()) refuse("clip", name);
    auto made = found->second();
    if (!made) refuse("clip", name);
    return made;
}

std::shared_ptr<Sound> SkinLibrary::createSound(const std::string& name) const {
    auto found = _sounds.find(name);
    if (found == _sounds.end()) refuse("sound", name);
    auto made = found->second();
    if (!made) refuse("sound", name);
    return made;
}

void SkinLibrary::clear() {
    _graphics.clear();
    _clips.clear();
    _sounds.clear();
}

}  // namespace platform
