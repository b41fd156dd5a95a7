#pragma once

// The review request: a first page offering the review or the feedback page; either page ends
// the dialog by telling the server the invitation was answered ("web/ownerroom/exe_review.php"),
// clearing the review flag and then, when chosen, opening the store page or the contact form.
//
// Template "Prefabs/OwnerRoom/Notification/DialogReview"; properties (besides the window's):
// "top", "review", "feedback" (the pages) and the buttons "topToReview", "topToFeedback",
// "reviewToReview", "reviewToClose", "feedbackToFeedback", "feedbackToClose".

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class HttpLoader;

class ConfirmSoraReview : public ConfirmBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/OwnerRoom/Notification/DialogReview";
  static constexpr const char* kReviewUrl = "web/ownerroom/exe_review.php";
  static constexpr const char* kContactPage = "web/contact/contact_input.php";
  enum class STAGE { NONE = -1, TOP = 0, REVIEW = 1, FEEDBACK = 2 };
  enum Completion { kCloseOnly = 0, kOpenStore = 1, kOpenContact = 2 };

  // The store has no page on the desktop; the app may install an opener. Base: logged. The
  // link is the update panel's store link (the build's package id).
  static void SetStoreOpener(std::function<void(const std::string& link)> opener);

  // The contact form's address: the page server's form with the user and platform queries.
  static std::string ContactFormUrl();

  void Init();
  void Open();
  void SetStage(STAGE stage);
  STAGE GetStage() const { return _stage; }
  void Comp(int action);

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_top;
  engine::ObjRef<ButtonAction> _button_top_to_review;
  engine::ObjRef<ButtonAction> _button_top_to_feedback;
  engine::ObjRef<engine::SceneObject> _obj_review;
  engine::ObjRef<ButtonAction> _button_review_to_review;
  engine::ObjRef<ButtonAction> _button_review_to_close;
  engine::ObjRef<engine::SceneObject> _obj_feedback;
  engine::ObjRef<ButtonAction> _button_feedback_to_feedback;
  engine::ObjRef<ButtonAction> _button_feedback_to_close;

 private:
  engine::Routine CompCoroutine(int action);

  STAGE _stage = STAGE::NONE;
  bool _completing = false;
  std::shared_ptr<HttpLoader> _http_loader;
};
