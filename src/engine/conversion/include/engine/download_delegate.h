// Download callbacks turned into Qt signals of the same meaning, for receivers that want
// them queued on their own thread.
#pragma once

#include <QObject>

// Callback interface for download events, each keyed by a task id and a child id. Its destructor
// is protected and not virtual, so an object can't be deleted through an INotifyDownloadDelegate
// pointer.
class INotifyDownloadDelegate {
public:
    virtual void onProgress(unsigned long long taskID, unsigned long long childID, double dProgress) = 0;
    virtual void onError(unsigned long long taskID, unsigned long long childID, int nErrCode) = 0;
    virtual void onFinished(unsigned long long taskID, unsigned long long childID) = 0;

protected:
    ~INotifyDownloadDelegate() = default;
};

#define INotifyDownloadDelegate_iid "INotifyDownloadDelegate"
// Registers the interface under the id string, so qobject_cast can find INotifyDownloadDelegate in
// a CDownloadDelegate through its Q_INTERFACES line.
Q_DECLARE_INTERFACE(INotifyDownloadDelegate, INotifyDownloadDelegate_iid)

class CDownloadDelegate : public QObject, public INotifyDownloadDelegate {
    Q_OBJECT
    Q_INTERFACES(INotifyDownloadDelegate)

public:
    explicit CDownloadDelegate(QObject* parent = nullptr) : QObject(parent) {}

    void onProgress(unsigned long long taskID, unsigned long long childID, double dProgress) override;
    void onError(unsigned long long taskID, unsigned long long childID, int nErrCode) override;
    void onFinished(unsigned long long taskID, unsigned long long childID) override;

signals:
    // The signals carry the same three values as the callbacks of the same meaning, with the ids
    // typed qulonglong.
    void progress(qulonglong taskID, qulonglong childID, double dProgress);
    void error(qulonglong taskID, qulonglong childID, int nErrCode);
    void finished(qulonglong taskID, qulonglong childID);
};
