#pragma once

#include <QString>
#include <memory>

class QSound;

// Plays sound resources one at a time. Where no audio output exists every
// sound is dropped at once, so a queue waiting on IsFinished never stalls.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();
    bool IsFinished() const;
    void Play(const QString &resourcePath);
    bool HasOutput() const { return hasOutput; }

private:
    bool hasOutput;
    std::unique_ptr<QSound> current;
};
