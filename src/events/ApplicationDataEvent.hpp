#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.hpp"

// The data layer's notices on the application bus. They carry only their type; a failure has no
// event of its own and is reported by a DatabaseError alone.
class ApplicationDataEvent : public platform::Event {
public:
    static inline const std::string DB_CREATED = "DB_created";
    static inline const std::string DB_INITIALIZED = "DB_initialized";
    static inline const std::string SETTINGSMODEL_LOADED = "settings_model_loaded";
    static inline const std::string USERMODEL_LOADED = "user_model_loaded";
    static inline const std::string PULSEMEASURE_DATA_SAVED = "pulse_measure_data_saved";
    static inline const std::string PULSEMEASURE_DATA_UPDATED = "pulse_measure_data_updated";
    static inline const std::string PULSEMEASURE_DATA_DELETED = "pulse_measure_data_deleted";
    static inline const std::string USERSETTINGSANDPROFILE_UPDATED = "user_settings_and_profile_updated";
    static inline const std::string VERSION_UPDATED = "version_updated";

    explicit ApplicationDataEvent(std::string type) : Event(std::move(type), false, false) {}

    // Sends a new event of the type on the application bus.
    static void send(const std::string& type);

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ApplicationDataEvent>(*this); }
};
