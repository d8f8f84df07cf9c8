/*
 * Keeps the state of one sound card: who is using it, which patch set was loaded last and which
 * patches are cached. hold() enters a holder in a map and hands back a Hold whose release erases
 * that entry, so the card's busy state follows the map. The two cache requests differ only in the
 * map they pass to apply(), which does the work. A Hold points back at its Card, so the card must
 * outlive its holds and stay at the same address.
 */
#include "platform/Card.h"

#include "platform/Description.h"
#include "platform/Midi.h"

namespace platform {

Card::Card(const CardSpec& described)
    : memory_(described.memory)
    , described_busy_(described.busy)
{
}

Card::Hold::Hold(Hold&& other) noexcept
    : card_(other.card_)
    , id_(other.id_)
{
    // The source gives up its claim, so that its destructor does not erase the entry this Hold now
    // owns.
    other.card_ = nullptr;
}

Card::Hold& Card::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        // The claim held so far ends first; overwriting card_ and id_ alone would leave its entry
        // in holders_ and the card busy.
        release();
        card_ = other.card_;
        id_ = other.id_;
        other.card_ = nullptr;
    }
    return *this;
}

Card::Hold::~Hold()
{
    release();
}

void Card::Hold::release()
{
    if (card_)
        card_->holders_.erase(id_);
    // Makes a second release() or the later destructor do nothing.
    card_ = nullptr;
}

Card::Hold Card::hold(std::string holder)
{
    // Each hold gets its own id, so two holders with the same name keep separate entries and
    // holders() lists them in the order they came.
    std::uint64_t id = next_hold_++;
    holders_.emplace(id, std::move(holder));
    return Hold(this, id);
}

std::vector<std::string> Card::holders() const
{
    std::vector<std::string> names;
    for (const auto& [id, name] : holders_)
        names.push_back(name);
    return names;
}

void Card::initialise(PatchSet patch_set)
{
    loaded_ = std::move(patch_set);
    ++initialisations_;
    clear_cache();
}

void Card::clear_cache()
{
    melodic_.clear();
    drums_.clear();
}

unsigned Card::apply(std::map<std::pair<unsigned, unsigned>, std::uint16_t>& cache, unsigned group,
                     PatchArray& array, unsigned code)
{
    switch (code) {
    case CacheAll:
    case CacheBestFit:
        for (unsigned i = 0; i < array.size(); ++i) {
            // A 0 entry is passed over, not stored, so a patch cached earlier keeps its mask.
            if (array[i] != 0)
                cache[{group, i}] = array[i];
        }
        break;
    case CacheQuery:
        for (unsigned i = 0; i < array.size(); ++i) {
            auto it = cache.find({group, i});
            array[i] = it == cache.end() ? 0 : it->second;
        }
        break;
    case Uncache:
        for (unsigned i = 0; i < array.size(); ++i) {
            // The entry only selects the patch and its bits are not compared: 0x0001 in entry 5
            // erases a stored 0x0003 completely.
            if (array[i] != 0)
                cache.erase({group, i});
            array[i] = 0;
        }
        break;
    default:
        return static_cast<unsigned>(MmResult::InvalidFlag);
    }
    return static_cast<unsigned>(MmResult::NoError);
}

unsigned Card::cache_patches(unsigned bank, PatchArray& patches, unsigned code)
{
    return apply(melodic_, bank, patches, code);
}

unsigned Card::cache_drum_patches(unsigned patch, PatchArray& keys, unsigned code)
{
    return apply(drums_, patch, keys, code);
}

} // namespace platform
