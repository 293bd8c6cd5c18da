/*
 * Checks the pool of reusable instances, first on its own and then through PrefabAtlas. Take hands
 * out an instance, switching it off returns it, and CleanUp is the pass that makes returned
 * instances available again. The tests rely on that order and check what happens when a step is
 * left out, repeated or entered again from a waking component.
 */
#include "core/PrefabAtlas.h"
#include "playtest/Allocations.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace outgrow {
namespace {

TEST(PoolTags, AreTheDistinctHashesOfTheirNames)
{
    // Pins the numbers themselves, so that a change to the hash shows even if the values stay
    // distinct.
    EXPECT_EQ(static_cast<int>(BulletsTag::Bolt), 2076341);
    EXPECT_EQ(static_cast<int>(BulletsTag::EnemyLaser), -504868797);
    EXPECT_EQ(static_cast<int>(Chr2DsTag::Champion_Igraine), -2048090052);

    // One set spans all groups, so a value shared by two groups fails too. It starts with 0, which
    // no tag may hash to.
    std::set<int> values{0};
    for (const TagGroup& group : TagGroup::All()) {
        for (const EnumMember& member : group.members)
            EXPECT_TRUE(values.insert(member.value).second) << member.name;
    }
}

/// Takes from its own pool as it wakes, as a pooled spawner may.
class GreedyWaker : public Component {
    COMPONENT(GreedyWaker, Component)

    void OnEnable() override { taken = pool ? pool->Create({}, {}) : nullptr; }

    // Not owned. While it is null, waking takes nothing, so the component can be added before the
    // pool is set.
    PrefabContainer* pool = nullptr;
    Ref<Object> taken;
};

class PoolTest : public EngineTest {
protected:
    /// Any template without behaviour will do.
    void MakePool(PoolCounts counts)
    {
        pool = std::make_shared<PrefabContainer>("Prefabs/Stage/Lights", counts);
        pool->Preload();
        pool->CleanUp();
    }

    Ref<Object> Take() { return pool->Create({}, {}); }

    std::shared_ptr<PrefabContainer> pool;
};

TEST_F(PoolTest, HandsOutTheLatestReturnAfterTheNextPass)
{
    MakePool({.preload = 2, .maxInstances = 2});
    const Ref<Object> first = Take();
    const Ref<Object> second = Take();
    first->SetActive(false);
    second->SetActive(false);
    // Both instances are back, but without a pass they are not available, and the limit of 2
    // forbids a third.
    EXPECT_FALSE(Take());

    pool->CleanUp();
    // The free list works from its end: second was returned last and comes out first.
    EXPECT_EQ(Take(), second);
    EXPECT_EQ(Take(), first);
    EXPECT_FALSE(Take());

    // A destroyed instance no longer counts towards the limit, so after a frame there is room for
    // a new one.
    Destroy(first);
    RunFrames(1);
    EXPECT_TRUE(Take());
}

TEST_F(PoolTest, AnInstanceReturnedThroughItsParentStaysAwayAndIsHandedOutOnce)
{
    MakePool({});
    Object& parent = Scene::Create("parent");
    const Ref<Object> instance = Take();
    instance->SetParent(&parent);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(instance->IsActive());

    // Switches the parent off a second time while the instance is already back. If that listed it
    // twice, the last two takes would hand out the same object.
    parent.SetActive(false);
    pool->CleanUp();
    EXPECT_EQ(Take(), instance);
    EXPECT_TRUE(instance->IsActive());
    EXPECT_NE(Take(), instance);
}

TEST_F(PoolTest, AReusedInstanceIsOffTheFreeListBeforeItWakes)
{
    MakePool({.preload = 1});
    const Ref<Object> instance = Take();
    auto& waker = instance->Add<GreedyWaker>();
    waker.pool = pool.get();
    instance->SetActive(false);
    pool->CleanUp();

    // The waker takes from the pool in the middle of this call. Were the instance still listed at
    // that moment, it would be handed to itself.
    EXPECT_EQ(Take(), instance);
    EXPECT_TRUE(waker.taken);
    EXPECT_NE(waker.taken, instance);
}

TEST_F(PoolTest, KeepsNoMoreThanItsCapacity)
{
    MakePool({.capacity = 1});
    const std::array instances{Take(), Take(), Take()};
    for (const Ref<Object>& instance : instances)
        instance->SetActive(false);
    RunFrames(1);
    pool->CleanUp();
    EXPECT_EQ(pool->Count(), 1);
    // Of three returns with room for one, the latest is kept.
    EXPECT_EQ(Take(), instances[2]);
}

TEST_F(PoolTest, AllocatesNothingOnceWarm)
{
    MakePool({.preload = 1});
    const auto cycle = [this] {
        Take()->SetActive(false);
        pool->CleanUp();
    };
    // The first cycle may still allocate, so counting starts after it.
    cycle();
    const auto before = playtest::AllocationCount();
    cycle();
    EXPECT_EQ(playtest::AllocationCount(), before);
}

/// Through the front, with the game's own templates, and frames between takes as in a battle.
TEST_F(PoolTest, TheGamesTemplatesComeAndGoWithoutAllocating)
{
    App().Launch("Scenes/Main");
    RunSeconds(1);
    for (const PAT tag : {PAT(BulletsTag::Bolt), PAT(BulletsTag::EnemyBullet), PAT(VfxTag::vfxSmallHit),
                          PAT(CoinsTag::G_Cube), PAT(EnemiesTag::enemyScoutBug)}) {
        size_t allocations = 0;
        for (int take = 0; take < 20; ++take) {
            const size_t before = playtest::AllocationCount();
            const Ref<Object> instance = PrefabAtlas::Spawn(tag, {1, 0, 2});
            ASSERT_TRUE(instance);
            instance->SetActive(false);
            // The first two takes warm the pool and are not counted. The frame run between takes
            // lies outside the measured span.
            if (take > 1)
                allocations += playtest::AllocationCount() - before;
            RunFrame();
        }
        EXPECT_EQ(allocations, 0) << tag.HashVal;
    }
}

} // namespace
} // namespace outgrow
