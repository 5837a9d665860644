// The main window's base: a QMainWindow that keeps the command-line words, knows whether
// another instance of the program already runs, and turns messages from other processes
// into a queued signal handled on the GUI thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

class CSingleInstance;

class IMessageFromOtherProcess {
public:
    virtual ~IMessageFromOtherProcess() = default;
    virtual void message(unsigned long pid, const std::string& text) = 0;
};

class CInterprocessCommunicationApp : public QMainWindow, public IMessageFromOtherProcess {
    Q_OBJECT
public:
    // Claims the per-user instance lock. When another live instance holds it, the words
    // (or "/show" when there are none) are handed to that instance and the other-instance
    // flag is set; the caller then ends without showing anything.
    CInterprocessCommunicationApp(const std::vector<std::string>& args, QWidget* parent);
    ~CInterprocessCommunicationApp() override;

    virtual bool isOtherInstanceRunning();
    // A message that is not a window command.
    virtual void processMessage(const QString& text);
    // Any thread: the text reaches onMessageReceived on the GUI thread.
    void message(unsigned long pid, const std::string& text) override;

signals:
    void messageFromOtherProcessReceived(unsigned long nProcessId, const QString& sMessage);

protected slots:
    void onMessageReceived(unsigned long nProcessId, const QString& sMessage);

protected:
    // The window is closing: a later start no longer hands its words to this process, which
    // may still take a while to end, but starts on its own.
    void releaseSingleInstance();

    std::vector<std::string> m_arguments;
    bool m_otherInstance = false;

private:
    std::unique_ptr<CSingleInstance> m_instance;
};
