#pragma once

#include <memory>

namespace platform {

// The life of an object, for the callbacks it hands to the loop or to a toolkit, which may run once
// the object is gone. The object keeps a token as a member and gives each callback a Watch of it; the
// callback asks the watch before it touches the object. The life ends when the token is destroyed,
// with the object's members. A copied or moved-to object is another object, with a life of its own.
class LifetimeToken {
public:
    class Watch {
    public:
        // Whether the token, and so its object, still lives.
        bool alive() const { return !_life.expired(); }

    private:
        friend class LifetimeToken;
        explicit Watch(std::weak_ptr<const void> life) : _life(std::move(life)) {}
        std::weak_ptr<const void> _life;
    };

    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }
    ~LifetimeToken() = default;

    Watch watch() const { return Watch(_life); }

private:
    std::shared_ptr<const void> _life = std::make_shared<const char>('\0');
};

}  // namespace platform
