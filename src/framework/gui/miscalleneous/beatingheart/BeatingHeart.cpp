/*
 * Drives the heart symbol's colour, scale and sound through three states: standby, beating and
 * frozen. Enabling stores the rate and attaches a beat source, either an own timer that ticks
 * twice a beat or a pair of application events for the top and bottom of the signal. Disabling and
 * freezing detach that source and put the symbol back to scale 1, differing in colour and final
 * state.
 */
#include "framework/gui/miscalleneous/beatingheart/BeatingHeart.hpp"

#include "framework/gui/graphs/signalgraph/SignalGraphBeatEvent.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartError.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartStatesEnum.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/render/ColorTransform.hpp"

#include <cmath>

namespace {
constexpr uint32_t red = 0xFF0000;
constexpr uint32_t white = 0xFFFFFF;
constexpr double beatScale = 1.2;
}  // namespace

BeatingHeart::BeatingHeart(std::shared_ptr<platform::DisplayObject> beatingHeartSymbol,
                           std::shared_ptr<const platform::Sound> heartBeatSound, int beatingHeartTriggeringType,
                           bool enableHeartBeating) {
    if (!beatingHeartSymbol)
        throw BeatingHeartError(ErrorManager::MISSING_PARAMETER, "Missing beatingHeartSymbol parameter!");
    _heartSymbol = std::move(beatingHeartSymbol);
    _heartBeatSound = std::move(heartBeatSound);
    _enableHeartBeating = enableHeartBeating;
    _beatingHeartTriggeringType = beatingHeartTriggeringType;
    // Needs _heartSymbol, which it colours and scales. The state is still STANDBY at this point,
    // so no listener is removed.
    disable();
    addChild(_heartSymbol);
}

// The event dispatcher is not owned by the heart; a listener left there would be called on a
// destroyed object.
BeatingHeart::~BeatingHeart() { removeBeatingListener(); }

void BeatingHeart::colour(uint32_t rgb) { _heartSymbol->setColorTransform(platform::ColorTransform::tint(rgb)); }

// Repeating the current rate while beating changes nothing, so frequent updates do not keep
// restarting the timer and delaying its next tick. The rate is widened to int64_t because the
// starting _currentBpm of -1 would otherwise be compared as 4294967295.
void BeatingHeart::enable(uint32_t bpm) {
    if (bpm == 0) throw BeatingHeartError(ErrorManager::INVALID_PARAMETER);
    // A frozen heart restarts too: freezing stopped its beat.
    if (static_cast<int64_t>(bpm) != _currentBpm || _state != BeatingHeartStatesEnum::BEATING) {
        // Stored first, as addBeatingListener works out the period from it.
        _currentBpm = static_cast<int>(bpm);
        addBeatingListener();
        colour(red);
    }
    _state = BeatingHeartStatesEnum::BEATING;
}

void BeatingHeart::disable() {
    if (_state != BeatingHeartStatesEnum::STANDBY) removeBeatingListener();
    colour(white);
    // The beat may have been stopped while the symbol stood at 1.2.
    _heartSymbol->setScale(1);
    _state = BeatingHeartStatesEnum::STANDBY;
}

// Keeps _currentBpm; a later enable with the same rate still restarts the beat because the state
// is no longer BEATING.
void BeatingHeart::freeze(bool keepRed) {
    removeBeatingListener();
    colour(keepRed ? red : white);
    _heartSymbol->setScale(1);
    _state = BeatingHeartStatesEnum::FREEZED;
}

void BeatingHeart::addBeatingListener() {
    if (_beatingHeartTriggeringType == BeatingHeartTriggeringTypeEnum::AUTO_TRIGGERED) {
        // The old timer is detached and stopped before it is replaced, so a change of rate leaves
        // one timer ticking.
        if (_timerBlinkingHeart) {
            _timerBlinkingHeart->removeEventListener(platform::Timer::TIMER, this, &BeatingHeart::updateHeartSymbol);
            _timerBlinkingHeart->stop();
        }
        // Half a beat in whole milliseconds, as one tick grows the symbol and the next shrinks it:
        // 60 bpm gives 500, 72 bpm gives 416.
        const double periodMs = std::trunc(500.0 / (_currentBpm / 60.0));
        // Above 30000 bpm the truncated period would be 0, so it is held at 1 ms.
        _timerBlinkingHeart = std::make_unique<platform::Timer>(std::max(periodMs, 1.0));
        _timerBlinkingHeart->addEventListener(platform::Timer::TIMER, this, &BeatingHeart::updateHeartSymbol);
        // Makes the first tick after a restart an audible one when the symbol is not animated.
        _silentHalfBeat = false;
        _timerBlinkingHeart->start();
    } else if (_beatingHeartTriggeringType == BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED) {
        // Added by identity: a second registration changes nothing, and another listener of the same
        // events can neither stand in for this one nor be removed by it.
        ApplicationEventDispatcher::addEventListener(SignalGraphBeatEvent::SIGNAL_TOP, this,
                                                     &BeatingHeart::updateHeartSymbolTop);
        ApplicationEventDispatcher::addEventListener(SignalGraphBeatEvent::SIGNAL_BOTTOM, this,
                                                     &BeatingHeart::updateHeartSymbolBottom);
    }
}

// Covers both beat sources whatever the triggering type. The timer object is kept, stopped, until
// the next start replaces it.
void BeatingHeart::removeBeatingListener() {
    if (_timerBlinkingHeart) {
        _timerBlinkingHeart->removeEventListener(platform::Timer::TIMER, this, &BeatingHeart::updateHeartSymbol);
        _timerBlinkingHeart->stop();
    }
    ApplicationEventDispatcher::removeEventListener(SignalGraphBeatEvent::SIGNAL_TOP, this,
                                                    &BeatingHeart::updateHeartSymbolTop);
    ApplicationEventDispatcher::removeEventListener(SignalGraphBeatEvent::SIGNAL_BOTTOM, this,
                                                    &BeatingHeart::updateHeartSymbolBottom);
}

void BeatingHeart::playBeat() {
    if (_heartBeatSound && _beepWithPulse) _heartBeatSound->play(0, 1, 0);
}

// The scale itself records the phase of the beat: at 1 the tick grows the symbol and plays the
// sound, otherwise it shrinks it. Without animation the scale cannot serve, so _silentHalfBeat
// takes its place and the sound still comes on every second tick.
void BeatingHeart::updateHeartSymbol(const platform::Event&) {
    if (!_enableHeartBeating) {
        if (!_silentHalfBeat) playBeat();
        _silentHalfBeat = !_silentHalfBeat;
        return;
    }
    if (_heartSymbol->scaleX() == 1) {
        _heartSymbol->setScale(beatScale);
        playBeat();
    } else {
        _heartSymbol->setScale(1);
    }
}

// The sound does not depend on the animation switch, so a still heart can beep with the signal.
void BeatingHeart::updateHeartSymbolTop(const platform::Event&) {
    if (_enableHeartBeating) _heartSymbol->setScale(beatScale);
    playBeat();
}

void BeatingHeart::updateHeartSymbolBottom(const platform::Event&) { _heartSymbol->setScale(1); }
