#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

class MenuProfil;
class MessageBloc;

// A comment in memory: the player's own, or one shown in the list.
struct Comment {
    std::string userId;
    std::string userName;
    std::string date;  // the server's time text; empty for a comment just sent
    std::string comment;
    int32_t iconId = 0;
    int32_t selfieId = 0;
    int32_t langId = 0;
    int32_t status = 0;  // -1 rejected, 0 new
};

// The body of "/post-comment": numbers bare, texts escaped.
struct CommentRequest {
    std::string player_id;
    int32_t girl_id = 0;
    int32_t selfie_id = 0;
    int32_t language_id = 0;
    std::string comment;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("player_id", &CommentRequest::player_id),
                               engine::JsonField("girl_id", &CommentRequest::girl_id),
                               engine::JsonField("selfie_id", &CommentRequest::selfie_id),
                               engine::JsonField("language_id", &CommentRequest::language_id),
                               engine::JsonField("comment", &CommentRequest::comment));
    }
};

struct ResponseComment {
    std::string player_id;
    std::string player_name;
    std::string player_infos;  // the author's avatar index as decimal text
    std::string updated_at;
    std::string comment;
    int32_t language_id = 0;
    int32_t selfie_id = 0;
    int32_t status = 0;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("player_id", &ResponseComment::player_id),
                               engine::JsonField("player_name", &ResponseComment::player_name),
                               engine::JsonField("player_infos", &ResponseComment::player_infos),
                               engine::JsonField("updated_at", &ResponseComment::updated_at),
                               engine::JsonField("comment", &ResponseComment::comment),
                               engine::JsonField("language_id", &ResponseComment::language_id),
                               engine::JsonField("selfie_id", &ResponseComment::selfie_id),
                               engine::JsonField("status", &ResponseComment::status));
    }
};

struct ResponseCommentList {
    std::vector<ResponseComment> comments;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("comments", &ResponseCommentList::comments));
    }
};

// The public comments of one selfie, in the player's language: a list loaded 20 at a time as it is scrolled
// to its end, the player's own comment with its send, edit and rejected states, the level gate on writing.
class CommentsSection : public AMenu {
public:
    static constexpr int32_t PAGE_SIZE = 20;
    static constexpr int32_t LEVEL_TO_COMMENT = 5;  // stored level; the screen says 6

    void InitMyComments(int32_t girlId);
    void Init(int32_t girlId, int32_t selfieId);
    void Display() override;
    void RequestComments();
    void SendMessage();
    void EditMessage();
    void InitMyMessageBloc();
    void ClearComments();
    void RefreshIcon();
    void CreateErrorComment();
    void RemoveErrorComment();
    void ShowErrorPopup(const std::string& comment);

    int32_t GetCurrentPage() const { return _currentPage; }
    bool IsLoading() const { return _isLoading; }
    const std::vector<engine::Ref<MessageBloc>>& GetComments() const { return _comments; }
    const std::vector<Comment>& GetMyComments() const { return _myComments; }
    const engine::Ref<MessageBloc>& GetErrorMessageBloc() const { return _errorMessageBloc; }
    const engine::Ref<MessageBloc>& GetMyMessageBloc() const { return _myMessageBloc; }

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> bProfil;
    engine::Ref<engine::Button> bClose;
    engine::Ref<MenuProfil> menuProfil;
    engine::Ref<engine::InputField> tField;
    engine::Ref<engine::Text> tPlaceholder;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Button> bSend;
    engine::Ref<engine::Button> bEdit;
    engine::Ref<engine::Button> bRejected;
    engine::Ref<engine::Image> iconUser;
    engine::Ref<engine::RectTransform> scrollRect;  // the list's view; `content` moves inside it
    float threshold = 0.01f;  // how near the end of the list the view must be for the next page

protected:
    void OnCreate() override;
    void Update() override;

private:
    static engine::Routine WaitForMyComments(engine::Ref<CommentsSection> self);
    MessageBloc* TakeRow();
    Comment* FindMyComment();
    bool IsShowing(int32_t girl, int32_t selfie) const { return _girlIndex == girl && _selfieIndex == selfie; }

    bool _isLoading = false;
    bool _myCommentReady = false;
    bool _rowsChanged = false;  // rows came or went since the last frame: the layout has not placed them yet
    int32_t _currentPage = 0;
    int32_t _received = 0;  // rows the server sent for this selfie, the player's own counted: the paging's measure
    int32_t _girlIndex = 0;
    int32_t _selfieIndex = 0;
    engine::RoutineHandle _waitRoutine;
    engine::Ref<MessageBloc> _errorMessageBloc;
    engine::Ref<MessageBloc> _myMessageBloc;
    std::vector<Comment> _myComments;
    std::vector<engine::Ref<MessageBloc>> _comments;
};
