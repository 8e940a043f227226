// Test doubles for the game window: a desktop that records and answers, cues and speech recorded.
#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/cues.h"
#include "game/shell/desktop.h"
#include "game/shell/speech_output.h"
#include "game/shell/window_sounds.h"

namespace shell_test {

struct RecordingCues : rules::CuePlayer {
    void PlayCue(rules::Cue cue, rules::CueMode mode) override { played.emplace_back(cue, mode); }
    void Beep() override { ++beeps; }

    std::vector<std::pair<rules::Cue, rules::CueMode>> played;
    int beeps = 0;
};

struct RecordingWindowSounds : shell::WindowSounds {
    void PlayFanfare() override { ++fanfares; }
    void PlayHintChime() override { ++chimes; }
    int fanfares = 0;
    int chimes = 0;
};

// "play" or "stop" for each request, in order; the samples of the last play; the answers.
struct RecordingSpeech : shell::SpeechOutput {
    void PlaySpeech(std::vector<std::int16_t> samples, int rate) override {
        events << QStringLiteral("play");
        lastSamples = std::move(samples);
        lastRate = rate;
    }
    void StopSpeech() override { events << QStringLiteral("stop"); }
    void PlayAnswer(session::Answer answer) override {
        answers << (answer == session::Answer::Right ? QStringLiteral("right")
                                                     : QStringLiteral("wrong"));
    }

    QStringList events;
    QStringList answers;
    std::vector<std::int16_t> lastSamples;
    int lastRate = 0;
};

struct FakeDesktop : shell::Desktop {
    QString AskForLevel(QWidget*, const QString& folder) override {
        askedFolders << folder;
        if (whileAsking) whileAsking();
        return levelAnswer;
    }
    bool StartDetached(const QString& program) override {
        started << program;
        return startSucceeds;
    }
    bool OpenUrl(const QUrl& url) override {
        opened << url;
        return openSucceeds;
    }
    void Inform(QWidget*, const QString& title, const QString& text) override {
        informed << title + "|" + text;
    }
    void Warn(QWidget*, const QString& title, const QString& text) override {
        warned << title + "|" + text;
    }

    QString levelAnswer;
    std::function<void()> whileAsking;  // runs while the "dialog" is open
    bool startSucceeds = true;
    bool openSucceeds = true;
    QStringList askedFolders, started, informed, warned;
    QList<QUrl> opened;
};

// Writes a level file: twelve rows of twenty tile codes and the target word.
void WriteLevel(const QString& path, const std::vector<std::string>& rows, const std::string& word);

// Answers the next grown-ups' gate that comes up: right, or wrong and then cancelled.
void AnswerNextGate(bool right);

}  // namespace shell_test
