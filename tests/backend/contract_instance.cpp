// The contract's one instance in this program: the backend its build names, by the
// factory's name alone, so that the suite itself includes no backend.
#include <memory>
#include <string>

#include "tests/backend/backend_contract.h"

namespace platform {
std::unique_ptr<Backend> BACKEND_FACTORY();
}  // namespace platform

namespace platform::contract {

const Factory kFactory{BACKEND_NAME, &BACKEND_FACTORY};
const auto kName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Backend, BackendContract, ::testing::Values(kFactory), kName);
INSTANTIATE_TEST_SUITE_P(Backend, BackendContractDeathTest, ::testing::Values(kFactory), kName);

}  // namespace platform::contract
