// The engine's adapter for the transcoder library's job callbacks: each notification of a
// join or HLS job is turned into a plain function call.
#pragma once

#include <functional>

#include "media/transcoder.h"
#include "tier0/object.h"

class CSimpleTransDelegate final : public MMConv::ISimpleTransDelegate, public Tier0::CObject {
public:
    using Notify = std::function<void()>;
    using ErrorNotify = std::function<void(int code)>;
    using ProgressNotify = std::function<void(int percent)>;

    // Any callback may be empty; an empty one is not called.
    CSimpleTransDelegate(Notify start, Notify finish, ErrorNotify error, ProgressNotify progress);

    // A new delegate held by exactly one reference, the returned one.
    static Tier0::TSmartPtr<CSimpleTransDelegate> create(Notify start, Notify finish,
                                                         ErrorNotify error, ProgressNotify progress);

    int64_t addRef() override { return Tier0::CObject::addRef(); }
    int32_t release() override { return Tier0::CObject::release(); }

    void onStart(MMConv::ISimpleTranscoder* job) override;
    void onFinish(MMConv::ISimpleTranscoder* job) override;
    // Calls the progress callback with the job's progress in whole percent.
    void onProgress(MMConv::ISimpleTranscoder* job) override;
    // Calls the error callback with the job's result code.
    void onError(MMConv::ISimpleTranscoder* job) override;

private:
    ~CSimpleTransDelegate() override = default;

    const Notify m_start;
    const Notify m_finish;
    const ErrorNotify m_error;
    const ProgressNotify m_progress;
};
