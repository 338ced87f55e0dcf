// The track-network reader and the network built from what it read.
#include "content/network/NetworkReader.h"
#include "content/network/TrackNetwork.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    content::NetworkReadResult read =
        content::NetworkReader::ReadText(fuzz::Text(data, size), "fuzz.json");
    content::TrackNetwork network(read.network);
    (void)network.Errors();
    return 0;
}
