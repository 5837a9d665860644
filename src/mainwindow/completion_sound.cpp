/*
 * Counts each request, then reuses one sound effect object across calls, so only its first error
 * is logged.
 */
#include "completion_sound.h"

#include <QSoundEffect>
#include <QUrl>

#include "foundation/log.h"

CCompletionSound::~CCompletionSound()
{
    delete m_sound;
}

void CCompletionSound::play(const std::string& path)
{
    ++m_requests;
    if (!m_sound) {
        m_sound = new QSoundEffect(m_parent);
        // The effect itself is the connection's context, so the handler goes away with it.
        QObject::connect(m_sound, &QSoundEffect::statusChanged, m_sound, [this]() {
            if (m_sound->status() == QSoundEffect::Error && !m_failureLogged) {
                m_failureLogged = true;
                SAFFREL_LOG(3, "MainForm") << "the completion sound cannot be played here";
            }
        });
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    // The source is set only when the path changes, so a repeated sound is not loaded again.
    if (m_sound->source() != url)
        m_sound->setSource(url);
    // Starts and returns at once; the sound plays on.
    m_sound->play();
}
