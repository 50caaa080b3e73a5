#pragma once

#include "framework/gui/miscalleneous/beatingheart/IBeatingHeart.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/sound/Sound.hpp"

#include <memory>

// The heart beside the heart-rate value: red and pulsing (scale 1 to 1.2 and back once a beat, with
// an optional beat sound on each growth) while a rate is shown, white and still without one, frozen
// red or white at the end of a measure. It beats on its own timer (AUTO_TRIGGERED) or on the signal
// graph's "SignalTop" and "SignalBottom" bus events (EVENT_TRIGGERED). The symbol should be drawn
// centred on its origin, as it is scaled about it. Refusals are BeatingHeartError.
class BeatingHeart : public platform::Sprite, public IBeatingHeart {
public:
    explicit BeatingHeart(std::shared_ptr<platform::DisplayObject> beatingHeartSymbol,
                          std::shared_ptr<const platform::Sound> heartBeatSound = nullptr,
                          int beatingHeartTriggeringType = 0, bool enableHeartBeating = true);
    ~BeatingHeart() override;

    unsigned state() const override { return _state; }
    // Refuses 0. A new rate, or a heart that is not beating, (re)starts the beat.
    void enable(uint32_t bpm) override;
    void freeze(bool keepRed) override;
    void disable() override;
    void setBeepWithPulse(bool beep) { _beepWithPulse = beep; }

    const platform::DisplayObject& symbol() const { return *_heartSymbol; }
    int currentBpm() const { return _currentBpm; }
    // The beat timer's period, 0 when no timer beats.
    double beatPeriodMs() const { return _timerBlinkingHeart ? _timerBlinkingHeart->delay() : 0; }

private:
    void addBeatingListener();
    void removeBeatingListener();
    void updateHeartSymbol(const platform::Event&);
    void updateHeartSymbolTop(const platform::Event&);
    void updateHeartSymbolBottom(const platform::Event&);
    void colour(uint32_t rgb);
    void playBeat();

    std::shared_ptr<platform::DisplayObject> _heartSymbol;
    std::shared_ptr<const platform::Sound> _heartBeatSound;
    bool _beepWithPulse = false;
    bool _enableHeartBeating = true;
    int _beatingHeartTriggeringType = 0;
    unsigned _state = 0;
    int _currentBpm = -1;
    std::unique_ptr<platform::Timer> _timerBlinkingHeart;
    // With beating switched off the size never changes; every other tick is a beat.
    bool _silentHalfBeat = false;
};
