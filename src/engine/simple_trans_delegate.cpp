/*
 * Turns the transcoder's start, finish, error and progress callbacks into calls of the callbacks
 * stored at construction. Each handler skips an empty callback, and all but progress write a log
 * line first; objects come from create, which hands them out through a smart pointer.
 */
#include "engine/simple_trans_delegate.h"

#include <utility>

#include "foundation/log.h"

namespace {

constexpr const char* kTag = "TransDlg";

} // namespace

CSimpleTransDelegate::CSimpleTransDelegate(Notify start, Notify finish, ErrorNotify error,
                                           ProgressNotify progress)
    : m_start(std::move(start)), m_finish(std::move(finish)), m_error(std::move(error)),
      m_progress(std::move(progress))
{
}

Tier0::TSmartPtr<CSimpleTransDelegate> CSimpleTransDelegate::create(Notify start, Notify finish,
                                                                    ErrorNotify error,
                                                                    ProgressNotify progress)
{
    auto* delegate = new CSimpleTransDelegate(std::move(start), std::move(finish), std::move(error),
                                              std::move(progress));
    // A new object's count stands for one reference besides the one handed out; give it back.
    delegate->release();
    return Tier0::TSmartPtr<CSimpleTransDelegate>(delegate);
}

void CSimpleTransDelegate::onStart(MMConv::ISimpleTranscoder*)
{
    SAFFREL_LOG(6, kTag) << "onStart";
    if (m_start)
        m_start();
}

void CSimpleTransDelegate::onFinish(MMConv::ISimpleTranscoder*)
{
    SAFFREL_LOG(6, kTag) << "onFinish";
    if (m_finish)
        m_finish();
}

void CSimpleTransDelegate::onProgress(MMConv::ISimpleTranscoder* job)
{
    // A null job or an empty callback sends nothing; progress() times 100 is truncated, so 0.456
    // becomes 45.
    if (m_progress && job)
        m_progress(static_cast<int>(job->progress() * 100.0f));
}

void CSimpleTransDelegate::onError(MMConv::ISimpleTranscoder* job)
{
    // A null job reports MMConv::kResultBadArgument in place of its result.
    const int code = job ? job->result() : MMConv::kResultBadArgument;
    SAFFREL_LOG(6, kTag) << "onError | result=" << code;
    if (m_error)
        m_error(code);
}
