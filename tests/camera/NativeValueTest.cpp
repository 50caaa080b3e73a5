/*
 * Checks how a NativeValue reads as a boolean, a number or a bitmap, and how extension contexts
 * are created by id. The conversions run over one table of cases. The context test installs a
 * script under an id, calls it through the context created for that id and reads back the calls
 * the script recorded. Installations outlive the context object, so the test takes its own away at
 * the end.
 */
#include "platform/camera/NativeExtensionContext.hpp"
#include "platform/camera/ScriptedExtensionContext.hpp"

#include <gtest/gtest.h>

#include <cmath>

using platform::NativeValue;
using platform::NativeValues;

namespace {

TEST(NativeValues, ConvertAsTheRuntimeDoes) {
    const auto bitmap = std::make_shared<const platform::ArgbBitmap>(2, 2);
    const auto empty = std::make_shared<const platform::ArgbBitmap>();
    struct Case {
        const char* name;
        NativeValue value;
        bool boolean;
        std::optional<double> number;
        bool isBitmap;
    };
    const std::vector<Case> cases = {
        {"nothing", NativeValue{}, false, std::nullopt, false},
        {"true", true, true, std::nullopt, false},
        {"zero", int32_t{0}, false, 0.0, false},
        {"integer", int32_t{3}, true, 3.0, false},
        {"NaN", std::nan(""), false, std::nan(""), false},
        {"text", std::string("x"), true, std::nullopt, false},
        {"empty text", std::string(), false, std::nullopt, false},
        {"bitmap", bitmap, true, std::nullopt, true},
        {"bitmap without pixels", empty, true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativeValues::toBoolean(c.value), c.boolean) << c.name;
        const auto number = NativeValues::toNumber(c.value);
        EXPECT_EQ(number.has_value(), c.number.has_value()) << c.name;
        // NaN equals nothing, itself included, so that case stops at has_value: a number is
        // present although toBoolean gives false.
        if (number && !std::isnan(*c.number)) {
            EXPECT_EQ(*number, *c.number) << c.name;
        }
        // A bitmap without pixels is true as a boolean yet gives null here.
        EXPECT_EQ(NativeValues::toBitmap(c.value) != nullptr, c.isBitmap) << c.name;
    }
}

TEST(NativeExtensionContext, CreatesContextsOnlyForInstalledExtensions) {
    EXPECT_EQ(platform::NativeExtensionContext::createExtensionContext("com.example.none"), nullptr);
    auto script = std::make_shared<platform::ScriptedExtensionContext::Script>();
    script->answer("isSupported", true);
    platform::ScriptedExtensionContext::install("com.example.scripted", script);
    auto context = platform::NativeExtensionContext::createExtensionContext("com.example.scripted");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->call("isSupported", {}), NativeValue{true});
    EXPECT_EQ(context->call("unknown", {int32_t{1}}), NativeValue{});
    // A call without a scripted answer returns the empty value but is recorded all the same.
    ASSERT_EQ(script->calls.size(), 2u);
    EXPECT_EQ(script->calls[1].arguments, (std::vector<NativeValue>{int32_t{1}}));
    // An empty second argument takes the extension away again, so the same id now gives null.
    platform::NativeExtensionContext::installExtension("com.example.scripted", {});
    EXPECT_EQ(platform::NativeExtensionContext::createExtensionContext("com.example.scripted"), nullptr);
}

}  // namespace
