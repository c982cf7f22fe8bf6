#pragma once

// Each path family has one file here (BaseRoutes.cpp: "base/...", AccountRoutes.cpp:
// "usermember/...") with one function that registers its paths on the service; SampleService's
// constructor calls every function below. A new family adds its file, a line here and a line in
// that constructor; its content goes in content/<name>.json, read with call.load(name).
namespace sample {

class SampleService;

void addBaseRoutes(SampleService &service);    // base/...
void addAccountRoutes(SampleService &service); // usermember/...
// usermember/user-api/ profile changes: update-data, change-phone, reset-pass-old
void addProfileRoutes(SampleService &service);
void addBannerRoutes(SampleService &service);  // banner/...
// information/information-api/, information-category-api/, information-follow-api/
void addInformationRoutes(SampleService &service);
void addExpenseRoutes(SampleService &service);     // information/expense-api/... (cards)
void addPageRoutes(SampleService &service);        // GET pages/... and images/... (raw)
void addObjectStoreRoutes(SampleService &service); // oss/... (the object store)
void addSmsRoutes(SampleService &service);         // sms/... (verification codes)
void addFeedbackRoutes(SampleService &service);    // feedback/...
void addNoticeRoutes(SampleService &service);      // notice/... (system messages)
void addStoreRoutes(SampleService &service);       // GET lookup?id= (the app store's lookup)
void addMapRoutes(SampleService &service); // GET map-service/... (the outside map service, raw)
// content/content-api/view and GET content-pages/... (server-edited pages)
void addContentRoutes(SampleService &service);

// GET sns/... (WeChat's open API) and 2/users/show.json (Weibo's), raw; with the service's
// WeChat logins and phone bindings, which the "usermember/user-api/" routes hand on to.
void addSocialRoutes(SampleService &service);
struct Call;
struct Reply;
Reply wechatLogin(SampleService &service, const Call &call);         // scenario login_wechat
Reply wechatPhoneRegister(SampleService &service, const Call &call); // register_wechat_phone

} // namespace sample
