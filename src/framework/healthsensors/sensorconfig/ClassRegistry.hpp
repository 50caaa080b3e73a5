#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

// The classes that configuration files may name, each under its fully qualified name: the package
// path with dots, a dot and the class name ("com.quarlix.healthsensors.veltrin.engine.Veltrin").
// Each library adds its own classes; nothing is ever loaded by name from outside the program.
//
// A class is added with the base type its users know it by and the arguments its constructor takes,
// bundled in one struct (NoArguments for none); it is created with the same base and arguments.
class ClassRegistry {
public:
    ClassRegistry() = delete;

    struct NoArguments {};

    template <class Base, class Arguments = NoArguments>
    using Factory = std::function<std::unique_ptr<Base>(const Arguments&)>;

    // Adds or replaces the class of that name.
    template <class Base, class Arguments = NoArguments>
    static void add(const std::string& qualifiedName, std::type_identity_t<Factory<Base, Arguments>> factory) {
        table()[qualifiedName] = std::move(factory);
    }

    // Adds a class built by its constructor without arguments.
    template <class Base, class Concrete>
    static void addDefaultConstructible(const std::string& qualifiedName) {
        add<Base>(qualifiedName,
                  [](const NoArguments&) -> std::unique_ptr<Base> { return std::make_unique<Concrete>(); });
    }

    // A new object of the named class, or nullptr when no class of that name was added with this
    // base and these arguments.
    template <class Base, class Arguments = NoArguments>
    static std::unique_ptr<Base> create(const std::string& qualifiedName, const Arguments& arguments = {}) {
        auto found = table().find(qualifiedName);
        if (found == table().end()) return nullptr;
        const auto* factory = std::any_cast<Factory<Base, Arguments>>(&found->second);
        return factory ? (*factory)(arguments) : nullptr;
    }

    static bool has(const std::string& qualifiedName) { return table().contains(qualifiedName); }
    static void remove(const std::string& qualifiedName) { table().erase(qualifiedName); }

private:
    static std::map<std::string, std::any>& table();
};
