#include "preset_collection.h"

#include "foundation/assert.h"
#include "zorvat/zorvat.h"

namespace Zorvat {

// Kept out of line, so that the function is always on the stack of the allocation.
__attribute__((noinline)) CPresetCollection* CPresetCollection::create() { return new CPresetCollection; }

void CPresetCollection::setAttr(TPresetCollectionAttr* attr)
{
    SAFFREL_ASSERT(attr && "pAttr");
    m_attr = *attr;
}

int CPresetCollection::get(unsigned long index, IPreset** out)
{
    SAFFREL_ASSERT(out && "ppPreset");
    if (index >= m_presets.size())
        return kErrIndexRange;
    *out = m_presets[index].get();
    (*out)->addRef();
    return kOk;
}

int CPresetCollection::add(IPreset* preset)
{
    SAFFREL_ASSERT(preset && "pPreset");
    m_presets.push_back(Tier0::TSmartPtr<IPreset>::share(preset));
    return kOk;
}

} // namespace Zorvat
