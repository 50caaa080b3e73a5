#pragma once

// What the main class asks of the measure screen when the failed-measure page is left by its buttons.
class IMeasureView {
public:
    virtual ~IMeasureView() = default;

    // A full reset of the console, as for a new measure.
    virtual void initView() = 0;
    // Stops handling the back key on behalf of the failed-measure page.
    virtual void removeNonValidBackButtonEventListener() = 0;
};
