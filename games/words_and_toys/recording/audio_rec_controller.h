#pragma once

#include "framework/framework.h"
#include "games/words_and_toys/recording/mic_listener.h"

namespace Quorbel::Recording {

/// Records the child's voice. It outlives scenes, so a client releases it on leaving.
///
///     AudioRecController::onEndRec->Add([] { AudioRecPlayer::Instance()->PlayClip(); });
///     AudioRecController::RecordMode(RecMode::Auto);
class AudioRecController {
public:
    static inline PerRun<Event<>> onStartRec;
    /// The stretch is with the `AudioRecPlayer` by then.
    static inline PerRun<Event<>> onEndRec;
    /// Each measured level. Add listeners before recording is asked for.
    static inline PerRun<Event<float>> onInputMicValue;
    /// Whole seconds since listening began.
    static inline PerRun<Event<float>> onProgressRecTime;
    static inline PerRun<Event<RecMode>> onChangeRecMod;

    static RecMode RecordMode() { return s_recMode; }
    /// `Auto` starts listening.
    static void RecordMode(RecMode mode);

    /// Does nothing without the microphone permission. The listener records by its own settings, not by `recInfo`.
    static void StartAudioRec(const AudioRecInfo& recInfo);
    /// Ends a manual recording.
    static void EndAudioRec();
    static void ReleaseRecController();

private:
    static Routine CorRequestPermission();
    static void InitRecController();
    static void OnChaneMicState(MicState state);
    static Routine CorCheckRecTime();

    static inline PerRun<bool> s_isValidRec{true};
    static inline PerRun<RecMode> s_recMode;
    static inline PerRun<AudioRecInfo> s_audioRecInfo;
    static inline PerRun<RoutineHandle> s_corCheckRecTime;
    static inline PerRun<std::unique_ptr<MicListener>> s_micListener;
};

}
