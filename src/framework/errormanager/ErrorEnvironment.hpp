#pragma once

#include <functional>
#include <optional>

// Where the error convention learns the application environment: the environment id once the
// application configuration has completed its set-up, none before. The configuration installs its
// provider; until then every error counts as raised before set-up.
class ErrorEnvironment {
public:
    using Provider = std::function<std::optional<int>()>;

    static void setProvider(Provider provider);
    static std::optional<int> environmentAfterSetUp();
};
