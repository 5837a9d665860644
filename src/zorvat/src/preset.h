// The library's preset: an attribute record and three parameter dictionaries.
#pragma once

#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/preset.h"

namespace Zorvat {

class CPreset final : public IPreset, public Tier0::CObject {
public:
    // Every preset is made here, with the count of 1 that is never given back; a leak
    // checker knows these retained objects by this function.
    static CPreset* create();

    int64_t addRef() override { return Tier0::CObject::addRef(); }
    int32_t release() override { return Tier0::CObject::release(); }

    const TPresetAttr* getAttr() override { return &m_attr; }
    void setAttr(TPresetAttr* attr) override;
    int getContDict(Tier0::IDictionary** out) override;
    int getADict(Tier0::IDictionary** out) override;
    int getVDict(Tier0::IDictionary** out) override;

private:
    CPreset();
    ~CPreset() override = default;

    // Declared so that destruction releases video, audio, then container.
    Tier0::TSmartPtr<Tier0::IDictionary> m_contDict;
    Tier0::TSmartPtr<Tier0::IDictionary> m_aDict;
    Tier0::TSmartPtr<Tier0::IDictionary> m_vDict;
    TPresetAttr m_attr{};
};

} // namespace Zorvat
