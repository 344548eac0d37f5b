package com.zov.shell.ui;

import com.zov.shell.Shell;
import com.zov.shell.Web;
import com.zov.utility.CPlusConnect;
import java.awt.Rectangle;
import java.net.MalformedURLException;
import java.net.URI;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import javax.swing.JEditorPane;
import javax.swing.JScrollPane;
import javax.swing.SwingUtilities;
import javax.swing.event.HyperlinkEvent;
import javax.swing.text.Element;
import javax.swing.text.LabelView;
import javax.swing.text.StyleConstants;
import javax.swing.text.View;
import javax.swing.text.ViewFactory;
import javax.swing.text.html.FormSubmitEvent;
import javax.swing.text.html.HTML;
import javax.swing.text.html.HTMLDocument;
import javax.swing.text.html.HTMLEditorKit;

/** Shows the portal's pages and forms, in HTML 3.2. Their addresses carry login codes, so none is logged. */
public final class WebView extends JScrollPane {
    // Links by which a page speaks to the shell.
    private static final String REGISTER_CANCEL = "starvellium://register-cancel";
    private static final String REGISTER_SUCCESS = "starvellium://register-success?account=";

    private final JEditorPane page = new JEditorPane();
    private final Runnable whenIdle;
    /** Counts requests, so that a slow answer does not replace a later page. */
    private int latestRequest;

    WebView(Runnable whenIdle) {
        this.whenIdle = whenIdle;
        page.setEditorKit(new PlainPageKit());
        page.setEditable(false);
        page.setBackground(Look.FELT);
        page.addHyperlinkListener(this::follow);
        setViewportView(page);
        setBorder(null);
        setVisible(false);
    }

    public void showAt(Rectangle bounds) {
        setBounds(bounds);
        setVisible(true);
        validate();
    }

    public void close() {
        setVisible(false);
        whenIdle.run();
    }

    /** Opens a page in place of whatever was shown, posting the form if there is one. */
    public void open(String address, String form) {
        display("", null);
        navigate(address, form);
    }

    private void navigate(String address, String form) {
        int request = ++latestRequest;
        Web.send(address, form).whenComplete((response, error) -> {
            String html = error == null ? response.body()
                    : "<h2 align=center><font color=white>" + Shell.text("STRING_SHELL_NO_ANSWER") + "</font></h2>";
            SwingUtilities.invokeLater(() -> {
                if (request == latestRequest) {
                    display(html, error == null ? response.uri() : null);
                    whenIdle.run();
                }
            });
        });
    }

    private void display(String html, URI base) {
        HTMLDocument document = (HTMLDocument) page.getEditorKit().createDefaultDocument();
        document.putProperty("IgnoreCharsetDirective", true);
        try {
            document.setBase(base == null ? null : base.toURL());
        } catch (MalformedURLException error) {
            Shell.log("web", "A page's links cannot be resolved.");
        }
        page.setDocument(document);
        page.setText(html);
        page.setCaretPosition(0);
    }

    private void follow(HyperlinkEvent event) {
        if (event.getEventType() != HyperlinkEvent.EventType.ACTIVATED) {
            return;
        }
        String link = String.valueOf(event.getDescription());
        if (link.equals(REGISTER_CANCEL)) {
            CPlusConnect.RegisterCancel();
        } else if (link.startsWith(REGISTER_SUCCESS)) {
            CPlusConnect.RegisterSuccess(
                    URLDecoder.decode(link.substring(REGISTER_SUCCESS.length()), StandardCharsets.UTF_8));
        } else if (event instanceof FormSubmitEvent form && form.getMethod() == FormSubmitEvent.MethodType.POST) {
            navigate(form.getURL().toString(), form.getData());
        } else if (event.getURL() != null) {
            navigate(event.getURL().toString(), null);
        }
    }

    /** Leaves forms to the view, and ignores the tags by which a page could make Swing build objects or open files. */
    private static final class PlainPageKit extends HTMLEditorKit {
        PlainPageKit() {
            setAutoFormSubmission(false);
        }

        @Override
        public ViewFactory getViewFactory() {
            return new HTMLFactory() {
                @Override
                public View create(Element element) {
                    Object tag = element.getAttributes().getAttribute(StyleConstants.NameAttribute);
                    boolean active = tag == HTML.Tag.OBJECT || tag == HTML.Tag.FRAME || tag == HTML.Tag.FRAMESET;
                    return active ? new LabelView(element) : super.create(element);
                }
            };
        }
    }
}
