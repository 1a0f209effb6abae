// Lets each feature keep its own state on an account or on the realm without either knowing the feature.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace server {

class Parts {
public:
    // The one T, built from `arguments` when it is first asked for.
    template <class T, class... Arguments>
    T& Get(Arguments&... arguments) {
        std::shared_ptr<void>& part = m_Parts[typeid(T)];
        if (!part) {
            if constexpr (std::is_aggregate_v<T>) {
                part = std::make_shared<T>();
            } else {
                part = std::make_shared<T>(arguments...);
            }
        }
        return *static_cast<T*>(part.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_Parts;
};

}  // namespace server
