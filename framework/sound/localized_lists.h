#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/device/device.h"

namespace Quorbel {

/// Assets in six languages; one thing has the same name in each list that has it.
template <class T>
class LocalizedLists {
public:
    List<Ref<T>> m_lstEN, m_lstKO, m_lstZH, m_lstJA, m_lstES, m_lstPT;

    /// English stands in for other languages, and for an empty list.
    const List<Ref<T>>& GetList(Language language) const {
        const List<Ref<T>>& list = OwnList(language);
        return list.Empty() ? m_lstEN : list;
    }

protected:
    const List<Ref<T>>& DeviceList() const { return GetList(Device::SystemLanguage()); }

private:
    const List<Ref<T>>& OwnList(Language language) const {
        switch (language) {
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional:
            return m_lstZH;
        case Language::Japanese:
            return m_lstJA;
        case Language::Korean:
            return m_lstKO;
        case Language::Portuguese:
            return m_lstPT;
        case Language::Spanish:
            return m_lstES;
        default:
            return m_lstEN;
        }
    }
};

}
