#pragma once

#include "app_services/audio/audio_data.h"

namespace orbisk {

class AudioMixer;

/// A higher level logs more: warnings from `Warning` up, errors from `Error` up.
enum class LogLevels { Debug, Warning, Error, Ignore };
ORBISK_ENUM_NAMES(LogLevels, Debug, Warning, Error, Ignore);

/// The audio library: the application's sounds by key. Main thread only.
class ALDB {
public:
    using Entries = std::vector<std::shared_ptr<AudioDataObject>>;

    /// The packaged `sounds/ALDB.json`, unless another has been set; null while there is neither.
    static std::shared_ptr<ALDB> Instance();
    static void SetInstance(std::shared_ptr<ALDB> library);
    static AudioMixer& GetAudioMixer();

    /// Both put the key into lower case.
    void AddAudioData(std::shared_ptr<AudioDataSimple> entry);
    void AddAudioData(std::shared_ptr<AudioDataLocalized> entry);
    void RemoveAudioData(const AudioDataObject* entry);

    /// By a key in any case; simple entries come first. Null if there is none.
    std::shared_ptr<AudioDataObject> GetData(std::string_view key) const;

    /// The simple entries and then the localized ones. Puts their keys into lower case.
    Entries DataBase();
    Entries GetDuplicates();
    Entries GetEmptys();

    bool Logs(LogLevels level) const { return LogLevel >= level; }

    LogLevels LogLevel = LogLevels::Error;
    std::vector<std::shared_ptr<AudioDataSimple>> SimpleTypeDB;
    std::vector<std::shared_ptr<AudioDataLocalized>> LocalizedTypeDB;
};

} // namespace orbisk
