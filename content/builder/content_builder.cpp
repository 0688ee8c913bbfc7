/*
 * Turns jobs into package archives and a catalogue, in steps that go on only while nothing has
 * failed. Jobs run in separate processes and hand back one string each: a job alone under its
 * label writes its archive and returns a catalogue of it, the others return their part's bytes.
 * Parts that share a label are then joined into one archive. The catalogue comes last, from the
 * entries gathered on the way, and archives that it doesn't name are removed.
 */
#include "content/builder/content_builder.h"

#include "content/builder/part_bytes.h"
#include "content/builder/process_pool.h"
#include "content/kit/cache.h"
#include "content/kit/pack.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/catalog.h"
#include "engine/packages/limits.h"
#include "engine/packages/package.h"
#include "engine/store/files.h"

#include <algorithm>
#include <set>

namespace Quorbel::Builder {
namespace {

constexpr const char* BUILT_IN = Kit::Pack::BUILT_IN;

/// Runs `work` in a fresh engine. An error that it logs fails it, just as one that it throws.
std::string InEngine(const std::function<std::string()>& work) {
    LogCapture log;
    Engine engine({.seed = 1, .lockstep = true});
    std::string result = work();
    if (std::vector<std::string> errors = log.Errors(); !errors.empty())
        throw Error(errors.front());
    return result;
}

void Write(const std::string& path, std::string_view bytes) {
    if (!Files::Write(path, bytes))
        throw Error(Format("{} can't be written", path));
}

class Build {
public:
    Build(std::vector<Job> jobs, const Options& options) : m_jobs(std::move(jobs)), m_options(options) {
        // Sorted, so the order in which jobs were given matters only between those of the same
        // label and name, where the stable sort keeps it.
        std::ranges::stable_sort(m_jobs, {}, [](const Job& job) { return std::tie(job.label, job.name); });
        // Gives the built-in label an entry even when no job has it, so that `JoinParts` publishes
        // its archive all the same.
        m_partsOfLabel[BUILT_IN];
        std::map<std::pair<std::string, std::string>, int> sameNames;
        for (const Job& job : m_jobs) {
            m_recipesOfLabel[job.label]++;
            // Two jobs with the same label and name get 0 and 1, which keeps their cache keys
            // apart in `RunOrReuse`.
            m_places.push_back(sameNames[{job.label, job.name}]++);
        }
    }

    std::vector<std::string> Run() {
        RunRecipes();
        if (m_failures.empty())
            JoinParts();
        if (m_failures.empty())
            WriteCatalog();
        return m_failures;
    }

private:
    /// A recipe that has its label to itself writes the archive too; the others hand their parts back.
    bool WritesAlone(const Job& job) const { return job.label != BUILT_IN && m_recipesOfLabel.at(job.label) == 1; }

    std::string RunRecipe(const Job& job) const {
        return InEngine([&] {
            std::vector<PackagePart> parts;
            parts.push_back(PackagePart::Save(job.make()));
            return WritesAlone(job) ? Publish(job.label, parts) : PartToBytes(parts[0]);
        });
    }

    /// What the job gave before from the same code, if its archive is still there; failing that, what it gives now.
    std::string RunOrReuse(int index) const {
        const Job& job = m_jobs[index];
        if (job.code.empty())
            return RunRecipe(job);
        // What the kit keeps by the code that made it, a film, is kept by the recipe's.
        Kit::SetCodeDigest(job.code);
        bool ran = false;
        // `WritesAlone` is in the key as it decides what the text is: once a second recipe joins a
        // label, the first must hand back its part, not the catalogue kept from when it was alone.
        std::string key = Format("{} {} {} {} {}", job.code, WritesAlone(job), m_places[index], job.label, job.name);
        std::vector<uint8_t> kept = Kit::Cached("recipe-results", key, [&] {
            ran = true;
            std::string text = RunRecipe(job);
            return std::vector<uint8_t>(text.begin(), text.end());
        });
        std::string text(kept.begin(), kept.end());
        if (ran || !WritesAlone(job))
            return text;
        // The kept text is a catalogue of one entry, whose hash the archive on disk has to match;
        // a missing or altered one makes the recipe run again.
        CatalogEntry entry = Catalog::Parse(text).entries.at(0);
        return Sha256OfFile(Files::Join(m_options.contentFolder, entry.Path())) == entry.sha256 ? text : RunRecipe(job);
    }

    void RunRecipes() {
        auto run = [this](int index) { return RunOrReuse(index); };
        size_t ended = 0;
        // `run` changes no member; results reach them only in the second function. Parts are filed
        // by job index, so they are joined in sorted order however the processes finish.
        RunInProcesses(std::ssize(m_jobs), m_options.workers, run, [&](int index, JobResult result) {
            const Job& job = m_jobs[index];
            m_options.onProgress(Format("[{}/{}] {}", ++ended, m_jobs.size(), job.name));
            if (!result.succeeded)
                m_failures.push_back(Format("The recipe {} failed: {}", job.name, result.text));
            else if (WritesAlone(job))
                m_entryOfLabel[job.label] = result.text;
            else
                m_partsOfLabel[job.label][index] = std::move(result.text);
        });
    }

    void JoinParts() {
        std::vector<std::string> labels;
        for (const auto& [label, parts] : m_partsOfLabel)
            labels.push_back(label);

        auto join = [&](int index) {
            std::vector<PackagePart> parts;
            std::map<std::string, std::string> recipeOfKey;
            for (const auto& [job, bytes] : m_partsOfLabel[labels[index]]) {
                // `emplace` keeps the first recipe to make a key, so a second one finds it there
                // and the error can name both.
                for (const PackagePart::Key& key : parts.emplace_back(PartFromBytes(bytes)).keys) {
                    if (auto [first, isNew] = recipeOfKey.emplace(key.key, m_jobs[job].name); !isNew)
                        throw Error(Format("both {} and {} make \"{}\"", first->second, m_jobs[job].name, key.key));
                }
            }
            return InEngine([&] { return Publish(labels[index], parts); });
        };
        RunInProcesses(std::ssize(labels), m_options.workers, join, [&](int index, JobResult result) {
            if (!result.succeeded)
                m_failures.push_back(Format("The package {} failed: {}", labels[index], result.text));
            else if (labels[index] != BUILT_IN)
                m_entryOfLabel[labels[index]] = result.text;
        });
    }

    /// Writes the archive unless it is there already, and returns a catalogue of it alone.
    std::string Publish(const std::string& label, const std::vector<PackagePart>& parts) const {
        CatalogEntry entry{.label = label};
        // Works the path out anew at each call, so the hash has to be in `entry` before `path()`
        // is called, as both `write` and the code after the cache see to.
        auto path = [&] {
            return label == BUILT_IN ? m_options.builtinPath : Files::Join(m_options.contentFolder, entry.Path());
        };
        auto write = [&] {
            std::string archive = WritePackage(parts);
            // Comes before the write, so a throw here leaves the file on disk as it was.
            CheckThatItLoads(entry.label, archive);
            entry.sha256 = Sha256(archive);
            Write(path(), archive);
            return std::vector<uint8_t>(entry.sha256.begin(), entry.sha256.end());
        };

        std::vector<uint8_t> known = Kit::Cached("archive-hashes", DigestOf(parts), write);
        entry.sha256.assign(known.begin(), known.end());
        // The cache remembers a hash, not the archive, so the file may be missing or differ
        // although its parts are known; then it is made again from them.
        if (Sha256OfFile(path()) != entry.sha256)
            write();

        entry.size = Files::SizeOf(path()).value_or(0);
        for (const PackagePart& part : parts) {
            for (const PackagePart::Key& key : part.keys)
                entry.keys.push_back(key.key);
        }
        return Catalog{{entry}}.Dump();
    }

    static void CheckThatItLoads(const std::string& name, const std::string& archive) {
        if (std::ssize(archive) > PackageLimits::ARCHIVE_BYTES)
            throw Error("its archive is too large");
        std::unique_ptr<Package> package = Package::OpenBytes(name, archive);
        std::vector<Ref<Object>> loaded;
        for (const std::string& key : package->Keys())
            loaded.push_back(package->Load(key));
    }

    void WriteCatalog() const {
        Catalog catalog;
        std::set<std::string> listed;
        for (const auto& [label, text] : m_entryOfLabel)
            listed.insert(Files::NameOf(catalog.entries.emplace_back(Catalog::Parse(text).entries.at(0)).Path()));
        std::string text = catalog.Dump();
        Catalog::Parse(text);
        Write(Files::Join(m_options.contentFolder, Catalog::FILE_NAME), text);

        // Removal waits until the new catalogue is written, so that the old one isn't left naming
        // archives already gone.
        std::string archives = Files::Join(m_options.contentFolder, "packages");
        for (const std::string& name : Files::NamesIn(archives)) {
            if (!listed.contains(name))
                Files::Remove(Files::Join(archives, name));
        }
    }

    std::vector<Job> m_jobs;
    const Options& m_options;
    std::map<std::string, int> m_recipesOfLabel;
    std::vector<int> m_places; ///< Of each job among those of its label and name.
    std::map<std::string, std::map<int, std::string>> m_partsOfLabel; ///< Each by its job's place.
    // Holds catalogues of one entry, as text; the built-in package gets none, so it stays out of
    // the written catalogue.
    std::map<std::string, std::string> m_entryOfLabel;
    std::vector<std::string> m_failures;
};

}

// An empty list means that all was built. A job's failure is returned as a message, whereas an
// `Error` from writing the catalogue passes on to the caller.
std::vector<std::string> BuildContent(std::vector<Job> jobs, const Options& options) {
    return Build(std::move(jobs), options).Run();
}

}
