#include "mainwindow/interprocess_app.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include "foundation/log.h"
#include "mainwindow/single_instance.h"

namespace {

const QString kShowCommand = QStringLiteral("/") + QStringLiteral("show");
const QString kMinimizeCommand = QStringLiteral("/") + QStringLiteral("minimized");

// The command line a later start hands to the running instance, behind the show command:
// whatever was given, the running window comes to the front.
QByteArray messageFor(const std::vector<std::string>& args)
{
    std::string text = kShowCommand.toStdString();
    for (const std::string& word : args)
        text += ' ' + word;
    return QByteArray::fromStdString(text);
}

// The words of a message other than the window commands.
QString withoutWindowCommands(const QString& message)
{
    QStringList words = message.split(QLatin1Char(' '));
    words.removeAll(kShowCommand);
    words.removeAll(kMinimizeCommand);
    return words.join(QLatin1Char(' '));
}

} // namespace

CInterprocessCommunicationApp::CInterprocessCommunicationApp(const std::vector<std::string>& args,
                                                             QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags()), m_arguments(args)
{
    connect(this, &CInterprocessCommunicationApp::messageFromOtherProcessReceived, this,
            &CInterprocessCommunicationApp::onMessageReceived);

    m_instance = std::make_unique<CSingleInstance>(this);
    // A holder that refuses the message is closing and lets go of the lock: this start
    // then becomes the instance itself.
    QElapsedTimer clock;
    clock.start();
    while (!m_instance->claim()) {
        const CSingleInstance::EHandOver handed = m_instance->sendToRunning(messageFor(m_arguments));
        if (handed == CSingleInstance::EHandOver::Refused && clock.elapsed() < 2 * CSingleInstance::kMessageTimeoutMs) {
            QThread::msleep(20);
            continue;
        }
        if (handed != CSingleInstance::EHandOver::Taken)
            SAFFREL_LOG(3, "IPC") << "the running instance did not take the message";
        m_otherInstance = true;
        m_instance.reset();
        return;
    }
}

void CInterprocessCommunicationApp::releaseSingleInstance()
{
    if (m_instance)
        m_instance->release();
}

CInterprocessCommunicationApp::~CInterprocessCommunicationApp() = default;

bool CInterprocessCommunicationApp::isOtherInstanceRunning()
{
    return m_otherInstance;
}

void CInterprocessCommunicationApp::processMessage(const QString& /*text*/)
{
}

void CInterprocessCommunicationApp::message(unsigned long pid, const std::string& text)
{
    emit messageFromOtherProcessReceived(pid, QString::fromLatin1(text.data(),
                                                                 static_cast<int>(text.size())));
}

void CInterprocessCommunicationApp::onMessageReceived(unsigned long nProcessId,
                                                      const QString& sMessage)
{
    SAFFREL_LOG(6, "IPC") << "onMessageFromOtherProcessReceived | Message from other process was "
                             "received. PID: "
                          << nProcessId << ". MSG: " << sMessage.toStdString();
    // The main window is a window of its own (its frame is never shown), so it is the
    // one to raise.
    QWidget* top = window();
    const bool show = sMessage.contains(kShowCommand);
    const bool minimize = sMessage.contains(kMinimizeCommand);
    if (show && minimize) {
        if (!top->isMinimized())
            top->showMinimized();
        top->activateWindow();
        return;
    }
    if (show) {
        if (top->isMinimized())
            top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        top->raise();
        top->activateWindow();
    }
    processMessage(withoutWindowCommands(sMessage));
}
