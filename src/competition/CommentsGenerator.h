#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

// The comments strip of the rating screen: a new strip of comments and emojis scrolls across
// soon after the screen starts and then every 16.6 s, each a copy of `Scroller`.
class CommentsGenerator final : public engine::Behaviour<CommentsGenerator> {
public:
    static constexpr std::string_view kTypeName = "CommentsGenerator";

    engine::Ref<engine::GameObject> Scroller; // the template of one strip, kept hidden

    void start() override;

    void ShowComments();

    static engine::HandlerTable handlerTable();
};
