#pragma once
// The CPCL printer's file directory, added to an EmulatedPrinter: "! U1 DIR"
// lists the stored files, "! U1 DEL" deletes one, a label whose PCX command
// ends in "!>" stores the PCX file that follows it up to "ENDPCX.LBL", and a
// label with "!<" prints a stored file. getval "used_capacity" and
// "free_capacity" answer from what is stored.
#include "EmulatedPrinter.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class EmulatedCpclFiles : public EmulatedProtocol {
public:
    explicit EmulatedCpclFiles(std::uint32_t capacity = 1048576) : capacity_(capacity) {}

    void store(const std::string& name, BArr pcx);
    std::map<std::string, BArr> files() const;
    std::vector<std::string> printed() const;
    std::vector<std::string> deleted() const;
    int directoryRequests() const;
    // The free-space answer is left out (as a printer that does not know it).
    void setFreeUnknown(bool unknown);
    // Stores are taken but nothing is kept (a printer whose memory write failed).
    void setStoresRefused(bool refused);

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeStore(const BArr& input, std::size_t& consumed);
    Take takePrint(const BArr& input, std::size_t& consumed);
    BArr directory() const;
    std::uint32_t usedBytes() const;

    mutable std::mutex mutex_;
    std::uint32_t capacity_;
    bool freeUnknown_ = false;
    bool storesRefused_ = false;
    std::map<std::string, BArr> files_;
    std::vector<std::string> printed_;
    std::vector<std::string> deleted_;
    int directoryRequests_ = 0;
};
