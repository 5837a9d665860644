// The library's preset collection: presets in the order they were added.
#pragma once

#include <vector>

#include "tier0/object.h"
#include "zorvat/preset.h"

namespace Zorvat {

class CPresetCollection final : public IPresetCollection, public Tier0::CObject {
public:
    // Every collection is made here, with the count of 1 that is never given back; a
    // leak checker knows these retained objects by this function.
    static CPresetCollection* create();

    int64_t addRef() override { return Tier0::CObject::addRef(); }
    int32_t release() override { return Tier0::CObject::release(); }

    const TPresetCollectionAttr* getAttr() override { return &m_attr; }
    void setAttr(TPresetCollectionAttr* attr) override;
    uint64_t count() override { return m_presets.size(); }
    int get(unsigned long index, IPreset** out) override;

    // Appends the preset with a reference of the collection's own.
    int add(IPreset* preset);

private:
    CPresetCollection() = default;
    ~CPresetCollection() override = default;

    std::vector<Tier0::TSmartPtr<IPreset>> m_presets;
    TPresetCollectionAttr m_attr{};
};

} // namespace Zorvat
