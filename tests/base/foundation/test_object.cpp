/*
 * Tests Tier0 reference counting: the values addRef and release return, destruction on the last
 * release, TSmartPtr holding one reference of its own, and the fatal assertions for an empty
 * pointer and a negative count.
 */
#include "tier0/object.h"

#include <gtest/gtest.h>

namespace {

struct ITest : Tier0::IObject {
    virtual int value() = 0;
};

// Routes both the interface's and CObject's counting to CObject; the destructor bumps a caller's
// counter so tests can see the deletion.
class CTest final : public ITest, public Tier0::CObject {
public:
    explicit CTest(int* destroyed) : m_destroyed(destroyed) {}
    ~CTest() override { ++*m_destroyed; }
    int64_t addRef() override { return CObject::addRef(); }
    int32_t release() override { return CObject::release(); }
    int value() override { return 7; }

private:
    int* m_destroyed;
};

} // namespace

TEST(CObject, DeletedOnTheReleaseFromZero)
{
    int destroyed = 0;
    auto* object = new CTest(&destroyed);
    // After one addRef, the three releases return 2, 1 and 0, and only the one returning 0
    // destroys the object.
    EXPECT_EQ(1, object->addRef());
    EXPECT_EQ(2, object->release());
    EXPECT_EQ(1, object->release());
    EXPECT_EQ(0, destroyed);
    EXPECT_EQ(0, object->release());
    EXPECT_EQ(1, destroyed);
}

TEST(TSmartPtr, OwnsOneReference)
{
    int destroyed = 0;
    auto* object = new CTest(&destroyed);
    {
        // share adds its own reference, so the creator's reference stays out and two releases are
        // still needed at the end.
        Tier0::TSmartPtr<ITest> holder = Tier0::TSmartPtr<ITest>::share(object);
        Tier0::TSmartPtr<ITest> copy = holder;
        EXPECT_EQ(7, copy->value());
        copy.reset();
        copy.reset();  // an empty pointer resets to nothing
        EXPECT_FALSE(copy);
    }
    EXPECT_EQ(0, destroyed);  // the creator's reference is still out
    EXPECT_EQ(1, object->release());
    EXPECT_EQ(0, destroyed);
    EXPECT_EQ(0, object->release());
    EXPECT_EQ(1, destroyed);
}

TEST(TSmartPtrDeathTest, FatalAssertions)
{
    Tier0::TSmartPtr<ITest> empty;
    // The death test matches the assertion text that names m_ptr.
    EXPECT_DEATH(empty->value(), "m_ptr");
    // An object whose destroy keeps it, so the count can be driven below zero safely.
    struct CKept : Tier0::CObject {
        void destroy() override {}
    };
    CKept kept;
    kept.release();
    kept.release();
    EXPECT_EQ(-1, kept.refCount());
    // A release from -1 trips the nRefs >= 0 assertion.
    EXPECT_DEATH(kept.release(), "nRefs >= 0");
}
