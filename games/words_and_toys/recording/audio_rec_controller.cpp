/*
 * Puts one shared microphone listener behind static calls and turns its state changes into events
 * for clients. A request to record goes through the permission routine, which creates or reuses
 * the listener and starts it. What follows comes back through OnChaneMicState, which also keeps
 * s_isValidRec, the flag that decides whether a new request is accepted.
 */
#include "games/words_and_toys/recording/audio_rec_controller.h"

namespace Quorbel::Recording {

void AudioRecController::RecordMode(RecMode mode) {
    s_recMode = mode;
    s_audioRecInfo = AudioRecInfo();
    if (mode == RecMode::Auto) {
        s_audioRecInfo->SetAutoSpec();
        StartAudioRec(s_audioRecInfo);
    }
    onChangeRecMod->Invoke(mode);
}

void AudioRecController::StartAudioRec(const AudioRecInfo& recInfo) {
    // The flag is false from Listen until the listener reports Initialized or is released, so a
    // request in between is turned away.
    if (!*s_isValidRec)
        return Log::Info("[Debug] please wait end rec");
    StaticCoroutine::Instance()->StartStaticCoroutine(CorRequestPermission());
}

void AudioRecController::EndAudioRec() {
    if (RecordMode() == RecMode::Auto)
        Log::Info("[AudioRecController] record mode is not manuel");
    else if (!*s_isValidRec && s_micListener)
        s_micListener->StopMicListen();
    else
        Log::Info("[Debug] Not anyting rec");
}

void AudioRecController::ReleaseRecController() {
    onStartRec->Clear();
    onEndRec->Clear();
    onInputMicValue->Clear();
    onProgressRecTime->Clear();
    if (s_micListener)
        s_micListener->ReleaseMic();
    // The release reports ReadyToInit, which leaves the flag alone; without this line, a release
    // in mid-recording would block later requests.
    s_isValidRec = true;
}

Routine AudioRecController::CorRequestPermission() {
    const Ref<QBPermissionOperator> permissions = QBPermissionOperator::Instance();
    co_await permissions->corPermissionRequest(PermissionType::Mic);
    // A refusal leaves the flag true, so a later request can ask again.
    if (permissions->CheckPermission(PermissionType::Mic) != PermissionState::Granted)
        co_return;
    InitRecController();
    s_micListener->StartMicListen();
}

void AudioRecController::InitRecController() {
    if (!s_micListener)
        s_micListener = std::make_unique<MicListener>(OnChaneMicState);
    s_micListener->InitMicListener();
    s_micListener->onInputMicDecibel.Add([listeners = *onInputMicValue](float level) { listeners(level); });
}

void AudioRecController::OnChaneMicState(MicState state) {
    constexpr const char* NAMES[] = {"ReadyToInit", "Initialized",  "Listen", "StartRec",
                                     "EndRec",      "WaitNextWork", "Error"};
    Log::Info("[MicState] {}", NAMES[static_cast<int>(state)]);
    switch (state) {
    case MicState::Initialized:
        s_isValidRec = true;
        break;
    case MicState::Listen:
        s_isValidRec = false;
        // A timer left from an earlier listening is stopped, so that two don't report side by
        // side.
        s_corCheckRecTime->Stop();
        s_corCheckRecTime = StaticCoroutine::Instance()->StartStaticCoroutine(CorCheckRecTime());
        break;
    case MicState::StartRec:
        onStartRec->Invoke();
        break;
    case MicState::EndRec:
        s_isValidRec = false;
        s_corCheckRecTime->Stop();
        onEndRec->Invoke();
        break;
    default:
        break;
    }
}

Routine AudioRecController::CorCheckRecTime() {
    // The first report is 1, a second after Listen; in Auto the wait for a voice counts too.
    for (float seconds = 1;; ++seconds) {
        co_await Seconds(1);
        onProgressRecTime->Invoke(seconds);
    }
}

}
