/*
 * Turns files and byte buffers into cached textures, at once or through one background thread.
 * That thread reads and decodes, then posts the image to the main thread, where the callbacks wait
 * in a queue in the order of their requests. Images carry no mark of their request: the front
 * callback fits because a single thread does the jobs in that same order. Both routes end in the
 * same storing step, which gives the texture its picture and caches it.
 */
#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

std::optional<Image> Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::optional<Image> image = Image::decode(bytes);
    if (!image) Report(Diagnostic::Kind::BadData, "not an image: " + name);
    return image;
}

std::optional<Image> ReadImage(const std::string& file, TextureCache::FileRange range = {}) {
    const std::optional<Bytes> bytes = FileUtils::instance().read(file);
    if (!bytes) return std::nullopt;
    // Offset and size are both cut to the file: in 100 bytes, offset 90 with size 50 gives the
    // last 10, and an offset past the end gives none.
    const std::span rest = std::span(*bytes).subspan(std::min(range.offset, bytes->size()));
    return Decode(file, rest.first(std::min(range.size.value_or(rest.size()), rest.size())));
}

}  // namespace

// One thread that does its jobs in order.
class TextureCache::Decoder {
public:
    void add(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // The worker and a caller waiting for idleness share this condition, so all are woken.
        m_changed.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        // A stop request ends the wait even while jobs are queued, so it is tested separately; the
        // jobs left are then dropped.
        while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            // The job keeps its place until it is done, so an empty queue means an idle thread.
            const std::function<void()> job = std::move(m_jobs.front());
            // Unlocked while the job runs, so that adding another does not block for the length of
            // a decode.
            lock.unlock();
            job();
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::function<void()>> m_jobs;
    // Declared last: the thread starts once the members it uses exist, and is stopped and joined
    // before they are destroyed.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // Created first and therefore destroyed last: the decoder reads files until it is joined.
    FileUtils::instance();
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::find(std::string_view key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& file) {
    if (!find(file)) fillFromFile(*Make<Texture>(), file, file);
    // Looked up again because a failed read stores nothing, which makes this null.
    return find(file);
}

void TextureCache::loadAsync(const std::string& file, Completion done) {
    // Retained until the callback has run, so dropping unused textures in between cannot free it.
    if (const Retained<Texture> cached = find(file)) {
        RunOnMainThread([cached, done = std::move(done)] { done(cached); });
        return;
    }
    decodeInBackground(file, {}, [this, file, done = std::move(done)](std::optional<Image> image) {
        // Another request for the same file may have finished in the meantime.
        if (!find(file)) store(*Make<Texture>(), file, std::move(image));
        done(find(file));
    });
}

bool TextureCache::fillFromFile(Texture& texture, const std::string& key, const std::string& file) {
    return store(texture, key, ReadImage(file));
}

bool TextureCache::fillFromBytes(Texture& texture, const std::string& key, std::span<const std::uint8_t> bytes) {
    return store(texture, key, Decode(key, bytes));
}

void TextureCache::fillAsync(Texture& texture, const std::string& file, FileRange range, Completion done) {
    const Retained<Texture> held = &texture;
    decodeInBackground(file, range, [this, held, file, done = std::move(done)](std::optional<Image> image) {
        // On failure nothing is cached and the texture stays as it was, but the callback still
        // runs.
        store(*held, file, std::move(image));
        done(held);
    });
}

void TextureCache::waitForBackground() {
    if (m_decoder) m_decoder->waitUntilIdle();
}

void TextureCache::removeUnused() {
    // A count of one is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

bool TextureCache::store(Texture& texture, const std::string& key, std::optional<Image> image) {
    if (!image) return false;
    // Placing only reads the image, so it is still whole here when it is empty or too large for a
    // page.
    if (!TextureAtlas::instance().place(texture, *image)) texture.setImage(std::move(*image));
    m_textures[key] = &texture;
    return true;
}

void TextureCache::decodeInBackground(const std::string& file, FileRange range, Delivery delivery) {
    if (!m_decoder) m_decoder = std::make_unique<Decoder>();
    // Exactly one callback is queued for each job, in the same order; delivery depends on that
    // pairing.
    m_deliveries.push_back(std::move(delivery));
    m_decoder->add([this, file, range] {
        // The capture is evaluated on the decoder's thread, so the reading happens there; only the
        // body runs on the main thread.
        RunOnMainThread([this, image = ReadImage(file, range)]() mutable { deliverOldest(std::move(image)); });
    });
}

void TextureCache::deliverOldest(std::optional<Image> image) {
    // Taken off the queue before it runs, as the callback may itself request another file. A
    // failed image also uses up its entry, which keeps later ones matched.
    const Delivery delivery = std::move(m_deliveries.front());
    m_deliveries.pop_front();
    delivery(std::move(image));
}

}  // namespace engine
