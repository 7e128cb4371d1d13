/*
 * Plays one QSound at a time; a default output device is looked for once, at construction.
 */
#include "platform/SoundPlayer.h"

#include <QAudioDeviceInfo>
#include <QSound>

SoundPlayer::SoundPlayer() : hasOutput(!QAudioDeviceInfo::defaultOutputDevice().isNull()) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::IsFinished() const
{
    return !hasOutput || !current || current->isFinished();
}

void SoundPlayer::Play(const QString &resourcePath)
{
    if (!hasOutput)
        return;
    // Assigning here destroys any sound held before, finished or not.
    current = std::make_unique<QSound>(resourcePath);
    current->play();
}
