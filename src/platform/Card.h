#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct CardSpec;

using PatchArray = std::array<std::uint16_t, 128>;

// The cache request codes of the MIDI interface. Any other code is passed on as it is.
enum CacheCode : unsigned {
    CacheAll = 1,
    CacheBestFit = 2,
    CacheQuery = 3,
    Uncache = 4,
};

// The sound card: its sample memory, whether it is busy, the patch set it loaded at its last
// initialisation and the patches its MIDI driver holds in the cache.
class Card {
public:
    explicit Card(const CardSpec& described);

    std::uint64_t memory_bytes() const { return memory_; }

    // Busy while something holds it, or when the machine says so.
    bool busy() const { return described_busy_ || !holders_.empty(); }
    void set_described_busy(bool busy) { described_busy_ = busy; }

    // A claim on the card; the card is free again when every Hold is gone.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold();
        void release();
        bool holding() const { return card_ != nullptr; }

    private:
        friend class Card;
        Hold(Card* card, std::uint64_t id) : card_(card), id_(id) {}
        Card* card_ = nullptr;
        std::uint64_t id_ = 0;
    };
    [[nodiscard]] Hold hold(std::string holder);
    std::vector<std::string> holders() const;

    // What the last initialisation loaded. None before the first.
    struct PatchSet {
        std::string name;
        std::vector<std::string> fff_files;
        bool operator==(const PatchSet&) const = default;
    };
    const std::optional<PatchSet>& loaded() const { return loaded_; }
    int initialisations() const { return initialisations_; }
    // Loads a patch set; the cache starts empty again.
    void initialise(PatchSet patch_set);

    // The cache requests, as the driver answers them (MMSYSERR codes). Each entry of the array is a
    // channel mask: caching stores the masks of the entries that are not 0, a query writes the stored
    // masks back (0 for a patch not cached), uncaching drops the patches whose entries are not 0 and
    // clears the array. Any other code is refused with 10 (invalid flag) and changes nothing.
    unsigned cache_patches(unsigned bank, PatchArray& patches, unsigned code);
    unsigned cache_drum_patches(unsigned patch, PatchArray& keys, unsigned code);

    // (bank, patch) -> channel mask, (drum patch, key) -> channel mask.
    const std::map<std::pair<unsigned, unsigned>, std::uint16_t>& cached_patches() const { return melodic_; }
    const std::map<std::pair<unsigned, unsigned>, std::uint16_t>& cached_drums() const { return drums_; }
    void clear_cache();

private:
    friend class Hold;
    static unsigned apply(std::map<std::pair<unsigned, unsigned>, std::uint16_t>& cache, unsigned group,
                          PatchArray& array, unsigned code);

    std::uint64_t memory_;
    bool described_busy_;
    std::map<std::uint64_t, std::string> holders_;
    std::uint64_t next_hold_ = 1;
    std::optional<PatchSet> loaded_;
    int initialisations_ = 0;
    std::map<std::pair<unsigned, unsigned>, std::uint16_t> melodic_;
    std::map<std::pair<unsigned, unsigned>, std::uint16_t> drums_;
};

} // namespace platform
