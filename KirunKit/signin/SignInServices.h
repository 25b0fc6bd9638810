#pragma once

namespace kirun {

class SignInFlows;
class SignInRedirects;
class WebBrowser;

// The process's browser sign-in plumbing, made on first use on the main
// thread after the application object exists; it lives as long as that.

// The one holder of a waiting browser sign-in (the opened-link router's
// second handler).
SignInRedirects& signInRedirects();

// The flows over the process's browser, redirects and the root model's
// network.
SignInFlows& signInFlows();

// The browser the flows open; the app sets the desktop's, tests a fake. The
// browser must outlive its use. Without one, every sign-in fails to open.
void setWebBrowser(WebBrowser* browser);
// That browser, for any other address the app hands to it (a call link it
// does not take itself).
WebBrowser& webBrowser();

} // namespace kirun
