#pragma once

// What the settings screen saves of the profile and the heart-rate settings. The maximum and the
// resting rate count only when they are not computed and not taken from the measures; stored into
// integer columns, they lose their fraction.
struct UserProfileAndSettingsValues {
    double dateOfBirth = 0;  // milliseconds since the epoch
    int gender = 0;
    bool bepWithPulse = true;
    bool smartMeasureMode = true;
    bool HRmaxFromProfile = true;
    bool HRrestFromDb = true;
    double HRmax = 0;
    double HRrest = 0;
};
