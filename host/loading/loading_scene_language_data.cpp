#include "host/loading/loading_scene_language_data.h"

#include <utility>

namespace Quorbel {
namespace {

constexpr std::pair<std::string_view, const char*> LINES[] = {
    {"loading_ko_1", "같이 놀 준비 됐어?"},
    {"loading_ko_2", "조금만 기다려!"},
    {"loading_ko_3", "이제 곧 재밌게 놀 시간!"},
    {"loading_ko_4", "재미있는 모험이 기다리고 있어!"},
    {"loading_en_1", "Are you ready to play?"},
    {"loading_en_2", "Hold on tight!"},
    {"loading_en_3", "Just one more step to fun!"},
    {"loading_en_4", "A fun adventure awaits!"},
    {"loading_es_1", "¿Estás listo para jugar?"},
    {"loading_es_2", "¡Agárrate fuerte!"},
    {"loading_es_3", "¡Solo un paso más hacia la diversión!"},
    {"loading_es_4", "¡Una aventura divertida te espera!"},
    {"loading_zh_1", "准备好一起玩了吗？"},
    {"loading_zh_2", "稍等一下！"},
    {"loading_zh_3", "欢乐时间马上就要开始啦！"},
    {"loading_zh_4", "有趣的冒险正在等着你！"},
    {"loading_ja_1", "遊ぶ準備はできた？"},
    {"loading_ja_2", "ちょっと待ってね！"},
    {"loading_ja_3", "もうすぐ楽しく遊べるよ！"},
    {"loading_ja_4", "楽しい冒険が待ってるよ！"},
    {"loading_pt_1", "Você está pronto para jogar?"},
    {"loading_pt_2", "Segure-se firme!"},
    {"loading_pt_3", "Só mais um passo para a diversão!"},
    {"loading_pt_4", "Uma aventura divertida o espera!"},
    {"loading_id_1", "Siap bermain?"},
    {"loading_id_2", "Pegang erat!"},
    {"loading_id_3", "Selangkah lagi ke seru!"},
    {"loading_id_4", "Petualangan seru menanti!"},
};

}

const char* LoadingSceneLanguageData::Find(std::string_view name) {
    for (const auto& [known, text] : LINES)
        if (known == name)
            return text;
    return nullptr;
}

}
