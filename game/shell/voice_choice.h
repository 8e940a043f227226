// The voices in the 声音 menu, one of them chosen: the one the word is read with.
#pragma once

#include <QObject>

class QActionGroup;
class QMenu;

namespace shell {

class QtSettings;
class Speech;

// Adds one item per voice to menu, the most natural first, checks the one chosen in an earlier
// run (the most natural one when none was) and has speech read with it. A voice that is not
// installed gives way to one that is when the word is read.
class VoiceChoice : public QObject {
  public:
    VoiceChoice(QMenu& menu, Speech& speech, QtSettings& settings);

  private:
    Speech& speech_;
    QtSettings& settings_;
    QActionGroup* group_;
};

}  // namespace shell
