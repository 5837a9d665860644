// The sound played when a download or a playlist is done. The player is made at the first
// sound; a device that cannot play it is logged once.
#pragma once

#include <string>

#include "mainwindow/test_records.h"

class QObject;
class QSoundEffect;

class CCompletionSound {
public:
    explicit CCompletionSound(QObject* parent) : m_parent(parent) {}
    ~CCompletionSound();
    CCompletionSound(const CCompletionSound&) = delete;
    CCompletionSound& operator=(const CCompletionSound&) = delete;

    // Starts the sound file at path and returns at once.
    void play(const std::string& path);
    // How often a sound was asked for; tests read it.
    int requests() const { return m_requests; }

private:
    QObject* m_parent;
    QSoundEffect* m_sound = nullptr;
    CTestCounter m_requests;
    bool m_failureLogged = false;
};
