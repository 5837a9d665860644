#include "preset.h"

#include "foundation/assert.h"

namespace Zorvat {
namespace {

int handOut(const Tier0::TSmartPtr<Tier0::IDictionary>& dict, Tier0::IDictionary** out)
{
    SAFFREL_ASSERT(out && "ppDict");
    *out = dict.get();
    if (*out)
        (*out)->addRef();
    return 0;
}

} // namespace

// Kept out of line, so that the function is always on the stack of the allocation.
__attribute__((noinline)) CPreset* CPreset::create() { return new CPreset; }

CPreset::CPreset()
{
    // A dictionary that cannot be made stays empty; the getters then hand out null.
    createDictionary(&m_aDict);
    createDictionary(&m_vDict);
    createDictionary(&m_contDict);
}

void CPreset::setAttr(TPresetAttr* attr)
{
    SAFFREL_ASSERT(attr && "pAttr");
    m_attr = *attr;
}

int CPreset::getContDict(Tier0::IDictionary** out) { return handOut(m_contDict, out); }
int CPreset::getADict(Tier0::IDictionary** out) { return handOut(m_aDict, out); }
int CPreset::getVDict(Tier0::IDictionary** out) { return handOut(m_vDict, out); }

} // namespace Zorvat
