#pragma once
// The TSPL printer's two file memories (flash "F," and the default memory),
// added to an EmulatedPrinter: "ZZZFILES F" / "ZZZFILES N" list the names of
// one memory ("," between them, CR at the end), "ZZZFILESSIZE" answers the
// two 8-byte space records, KILL deletes one file or "*" all of a memory, RUN
// runs a file, and DOWNLOAD stores the file that follows it ("name",size,data).
#include "EmulatedPrinter.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EmulatedTsplFiles : public EmulatedProtocol {
public:
    enum class Memory { Flash, Default };
    struct Download {
        Memory memory = Memory::Flash;
        std::string name;
        BArr data;
    };

    void store(Memory memory, const std::string& name, BArr data = {});
    std::map<std::string, BArr> files(Memory memory) const;
    // The two values of each memory's record (in bytes).
    void setSpace(std::int32_t flashFirst, std::int32_t flashSecond, std::int32_t defaultFirst,
                  std::int32_t defaultSecond);
    // A listing reply sent as given instead of the stored names (ending CR included).
    void setListingReply(std::optional<BArr> reply);
    // A space reply sent as given instead of the records.
    void setSpaceReply(std::optional<BArr> reply);

    std::vector<std::string> runs() const;
    std::vector<std::string> kills() const; // as sent: "F,\"A.BAS\"" or "\"*\""
    std::vector<Download> downloads() const;
    int listingRequests() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeLine(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);
    Take takeDownload(const BArr& input, std::size_t& consumed);
    BArr listing(Memory memory) const;
    BArr space() const;

    mutable std::mutex mutex_;
    std::map<std::string, BArr> flash_;
    std::map<std::string, BArr> default_;
    std::int32_t space_[4] = {0, 0, 0, 0};
    std::optional<BArr> listingReply_;
    std::optional<BArr> spaceReply_;
    std::vector<std::string> runs_;
    std::vector<std::string> kills_;
    std::vector<Download> downloads_;
    int listingRequests_ = 0;
};
